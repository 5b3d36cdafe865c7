// The wheel as the sandbox builds it (without the catalogue's pictures), on a
// 540 x 960 screen, with fingers placed at world points of the touch plane.
#pragma once

#include "app/app_manager.h"
#include "economy/price_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/app/script_host.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_harness.h"
#include "scenes/game/wheel_rig/wheel_rig.h"
#include "support/temp_folder.h"
#include "wheel/flare_deformer.h"
#include "wheel/rotate.h"
#include "wheel/touch_control.h"

namespace clay::testing {

class WheelFixture {
public:
    explicit WheelFixture(bool managers = true) {
        h.build([&](Runtime& rt) {
            rig = scenes::buildWheelRig(rt, {.managers = managers, .catalogue = false});
        });
        h.events().worldRaycast = [this](Vec2 p) { return app::pickWorld(h.runtime(), p); };
    }

    ScopedDataFolder data;
    ui::UiHarness h{540, 960};
    scenes::WheelRig rig;

    TouchControl& touch() { return *rig.touch; }
    DynamicTexture& painter() { return *rig.painter; }
    KeyedCurve& shape() { return *rig.touch->shapeCurve(); }

    // The top-left screen pixel that sees a world point.
    Vec2 screenOf(Vec3 world) const {
        const Vec3 p = rig.camera->WorldToScreenPoint(world);
        return {p.x, 960.0f - p.y};
    }
    void press(Vec3 world) { h.press(screenOf(world)); }
    void move(Vec3 world) { h.move(screenOf(world)); }
    void release() { h.release(); }

    void setHeightFactor(float f) { rig.scaling->transform().setLocalScale({1.0f, f, 1.0f}); }
    void setShape(std::vector<Keyframe> keys) { shape().setKeys(std::move(keys)); }
    static std::vector<Keyframe> evenKeys(int n, float value) {
        std::vector<Keyframe> keys;
        for (int i = 0; i < n; ++i) keys.push_back({static_cast<float>(i) / n, value, 0, 0});
        return keys;
    }
    // The world height of normalised height r on the pot at the current height factor.
    float heightOf(float r) const {
        return rig.parts[0]->transform().position().y +
               r * 2.775285f * rig.scaling->transform().localScale().y;
    }
    std::vector<float> values() {
        std::vector<float> v;
        for (const auto& k : shape().keys()) v.push_back(k.value);
        return v;
    }
};

}  // namespace clay::testing
