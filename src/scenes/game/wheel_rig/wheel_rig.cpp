#include "scenes/game/wheel_rig/wheel_rig.h"

#include "app/advertising_control.h"
#include "app/app_manager.h"
#include "content/catalogue_fill.h"
#include "content/palette.h"
#include "content/pot_bodies.h"
#include "content/pot_materials.h"
#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"
#include "platform/render/lathe.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/runtime.h"
#include "wheel/flare_deformer.h"
#include "wheel/rotate.h"
#include "wheel/touch_control.h"

namespace clay::scenes {
namespace {

// The workbench keeps the flow controller for the painter's pacing and undo,
// switched off so the game's start-up (advertisements, music, the main menu)
// stays out of it. Its early initialisation still switches shaping off; this
// one, made after it and so woken after it, puts the pot back on the wheel
// ready to be shaped before anything starts.
class ThrowingAtStart : public Component {
public:
    TouchControl* touch = nullptr;

protected:
    void awake() override { touch->setEnabled(true); }
};

void addLights(Runtime& rt) {
    RenderSettings::ambientLight = Color{0.30f, 0.27f, 0.25f, 1.0f};
    auto& key = rt.createObject("Key light");
    key.transform().setEulerAngles({35.0f, 35.0f, 0.0f});
    auto& keyLight = key.addComponent<Light>();
    keyLight.color = Color{1.0f, 0.93f, 0.82f, 1.0f};
    keyLight.intensity = 1.05f;
    auto& fill = rt.createObject("Fill light");
    fill.transform().setEulerAngles({15.0f, -60.0f, 0.0f});
    auto& fillLight = fill.addComponent<Light>();
    fillLight.color = Color{0.75f, 0.8f, 0.95f, 1.0f};
    fillLight.intensity = 0.35f;
}

void addWheelHead(Runtime& rt) {
    auto& head = rt.createObject("Wheel head");
    auto material = std::make_shared<Material>(Shader::Lit, "Wheel iron");
    material->color = Color{0.24f, 0.24f, 0.26f, 1.0f};
    material->SetFloat("_Metallic", 0.5f);
    material->SetFloat("_Glossiness", 0.45f);
    const float top = WheelRig::kPotBaseHeight;
    auto& renderer = head.addComponent<MeshRenderer>();
    renderer.mesh = buildLathe({{0.0f, top - 0.16f},
                                {0.82f, top - 0.16f},
                                {0.86f, top - 0.12f},
                                {0.86f, top - 0.03f},
                                {0.82f, top},
                                {0.0f, top}},
                               {64});
    renderer.material = material;
}

FlareDeformer* addPart(SceneObject& scaling, int id, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material, std::shared_ptr<KeyedCurve> curve) {
    auto& part = scaling.createChild("Part " + std::to_string(id));
    auto& renderer = part.addComponent<SkinnedMeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    auto& deformer = part.addComponent<FlareDeformer>();
    deformer.isStatic = false;
    deformer.Refinecurve = curve ? std::move(curve) : FlareDeformer::flatCurve();
    return &deformer;
}

}  // namespace

WheelRig buildWheelRig(Runtime& rt, const WheelRigOptions& options) {
    WheelRig rig;
    auto& cameraObject = rt.createObject("Main Camera");
    cameraObject.transform().setPosition({0.0f, 1.55f, -4.4f});
    cameraObject.transform().lookAt({0.0f, 1.0f, 0.0f});
    rig.camera = &cameraObject.addComponent<Camera>();
    rig.camera->fieldOfView = 40.0f;
    rig.camera->backgroundColor = content::rgb(0x3A2E28);
    addLights(rt);
    addWheelHead(rt);

    auto& pottery = rt.createObject("Pottery");
    pottery.transform().setPosition({0.0f, WheelRig::kPotBaseHeight, 0.0f});
    rig.pottery = &pottery;
    rig.rotate = &pottery.addComponent<Rotate>();
    auto& grip = pottery.addComponent<CapsuleCollider>();
    grip.radius = 0.6f;
    grip.height = content::kPotReferenceHeight;
    grip.center = {0.0f, content::kPotReferenceHeight / 2, 0.0f};
    auto& surfaces = pottery.addComponent<ClaySurfaces>();
    surfaces.textures = content::makeClayTextures();

    auto& scaling = pottery.createChild("Scaling");
    scaling.transform().setLocalScale({1.0f, content::kFreshHeightFactor, 1.0f});
    rig.scaling = &scaling;
    auto material = content::makePotMaterial();
    auto bodies = content::buildPotBodies();
    rig.parts[0] = addPart(scaling, 0, bodies[0], material, content::initialShapeCurve());
    for (int i = 1; i < 4; ++i) rig.parts[i] = addPart(scaling, i, bodies[i], material, nullptr);
    rig.baseBody = rig.parts[0]->getComponent<SkinnedMeshRenderer>();

    auto& painterObject = scaling.createChild("Painter");
    auto& overlay = painterObject.addComponent<SkinnedMeshRenderer>();
    overlay.mesh = bodies[0];
    overlay.material = content::makeHighlightMaterial();
    overlay.setEnabled(false);
    rig.painter = &painterObject.addComponent<DynamicTexture>();
    rig.painter->setEnabled(false);
    rig.painter->mainCam = rig.camera;
    rig.painter->toEdit = material;
    rig.painter->highlightMat = overlay.material;

    rig.touch = &pottery.addComponent<TouchControl>();
    TouchControl& touch = *rig.touch;
    touch.potteryRotation = rig.rotate;
    touch.scalingTransform = &scaling;
    touch.potteryMesh = rig.baseBody;
    touch.mainCam = rig.camera;
    touch.flareDeformer = rig.parts[0];
    touch.customizingPottery = rig.painter;
    touch.meshesFlare.assign(std::begin(rig.parts), std::end(rig.parts));
    touch.unFiredTexture = surfaces.textures.unFiredTexture.get();
    touch.unFiredN = surfaces.textures.unFiredN.get();
    touch.firedTexture = surfaces.textures.firedTexture.get();
    touch.normalMapFired = surfaces.textures.normalMapFired.get();
    // A finger's frame-time-scaled movement moves the wall this much: at 50
    // frames a second a key moves by as much as the finger does on the touch
    // plane (so the neighbour window, which is tested against the finger's
    // whole movement, holds the key where it would stop anyway), which shows
    // the wall going about half as far as the finger.
    touch.touchEffectMultiplier = 50.0f;
    // The keys beside the one shaped follow it, so it seldom leaves them far
    // behind; a window this wide still holds back a spike, and lets the first
    // edit of a quick stroke (which brings the movement of the deciding phase)
    // count.
    touch.maxInnerDeltaDistance = 0.4f;

    if (options.managers) {
        auto& managers = rt.createObject("Managers");
        rig.catalogue = &managers.addComponent<DataPotteryManager>();
        if (options.catalogue) content::fillCatalogue(rig.catalogue->catalogue());
        rig.prices = &managers.addComponent<PriceManager>();
        rig.prices->catalogue = &rig.catalogue->catalogue();
        rig.prices->playerProfile = std::make_shared<Profile>();
        rig.advertising = &managers.addComponent<AdvertisingControl>();
        rig.app = &managers.addComponent<AppManager>(*rig.advertising);
        rig.app->potteryController = rig.touch;
        bindPainterToFlow(*rig.painter, *rig.app);
        if (options.workbench) {
            rig.app->setEnabled(false);
            managers.addComponent<ThrowingAtStart>().touch = rig.touch;
        }
    }
    return rig;
}

void bindPainterToFlow(DynamicTexture& painter, AppManager& app) {
    Handle<AppManager> flow(&app);
    painter.onUndo.add([flow] {
        if (AppManager* a = flow.get()) a->checkIfInterstitialInShouldShow();
    });
    painter.onPartUndone.add([flow](int id) {
        AppManager* a = flow.get();
        if (!a || !a->potteryController) return;
        PotteryPartInfo part;
        part.id = id;
        a->potteryController->SetMesh(part, false);
    });
}

}  // namespace clay::scenes
