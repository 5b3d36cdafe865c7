/*
 * Finds which graphics lie under a screen point by walking the interface and testing each object's
 * clip, rectangle and graphics. raycastAll does the work; the other queries reduce its list to the
 * first hit or to yes or no.
 */
#include "platform/ui/raycast.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_parts.h"
#include "platform/ui/ui_walk.h"

namespace clay::ui {

std::vector<UiHit> raycastAll(Runtime& runtime, Vec2 screenPoint) {
    std::vector<UiHit> hits;
    walkInterface(runtime, screenSize(), [&](const UiVisit& v) {
        if (!v.blocksRaycasts || !clipContains(v.clip, screenPoint)) return;
        bool inverted = false;
        Vec2 local{0.0f};
        for (Graphic* graphic : v.parts.graphics) {
            if (!graphic->takesHits() || !graphic->isActiveAndEnabled() || graphic->isDestroying())
                continue;
            // The matrix is inverted at most once per object, and only when a graphic on it can be
            // hit.
            if (!inverted) {
                const Vec4 p = glm::inverse(v.world) * Vec4(screenPoint, 0.0f, 1.0f);
                local = {p.x, p.y};
                inverted = true;
            }
            if (!v.localRect.contains(local) || !graphic->raycastHit(local)) continue;
            hits.push_back(UiHit{&v.object, graphic, &v.canvas, local});
        }
    });
    // The walk's last hit comes first, which is the one raycast returns.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::optional<UiHit> raycast(Runtime& runtime, Vec2 screenPoint) {
    auto hits = raycastAll(runtime, screenPoint);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<SceneObject*> hitChain(const UiHit& hit) {
    std::vector<SceneObject*> chain;
    // Runs from the hit object up to and including its canvas's object, or to the root without a
    // canvas.
    for (SceneObject* o = hit.object; o; o = o->parent()) {
        chain.push_back(o);
        if (hit.canvas && o == &hit.canvas->object()) break;
    }
    return chain;
}

bool isOverInterface(Vec2 screenPoint) {
    Runtime* runtime = Runtime::current();
    // Without a current runtime nothing counts as hit.
    return runtime && raycast(*runtime, screenPoint).has_value();
}

bool isPointerOverGameObject(int fingerId) {
    // A finger id with no current touch gives false.
    const Touch* touch = Input::findTouch(fingerId);
    return touch && isOverInterface(touch->position);
}

bool isPointerOverGameObject() {
    return Input::mousePresent() && isOverInterface(Input::mousePosition());
}

bool isAnyTouchOverGameObject() {
    for (const Touch& t : Input::touches())
        if (isOverInterface(t.position)) return true;
    return false;
}

}  // namespace clay::ui
