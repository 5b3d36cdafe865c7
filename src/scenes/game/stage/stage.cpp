/*
 * Builds the 3D set the pot stands in: camera rig, lights, floor and backdrop, wheel stand,
 * auction jar, kiln and particle effects. Each builder makes its objects in the runtime and
 * records pointers to them in the shared Stage, which later builders read, so the order of calls
 * in buildStage matters. The pot comes from the wheel rig and is moved under the same parent as
 * the stand. At the end the collected pointers are copied into EnvironmentControl.
 */
#include "scenes/game/stage/stage.h"

#include <string>

#include "app/accelorometer_camera_rotate.h"
#include "app/camera_locations.h"
#include "app/environment_control.h"
#include "content/kiln_shape.h"
#include "content/palette.h"
#include "content/stage_meshes.h"
#include "paint/dynamic_texture.h"
#include "platform/render/camera.h"
#include "platform/render/halo.h"
#include "platform/render/lathe.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/primitives.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/runtime.h"
#include "wheel/touch_control.h"

namespace clay::scenes {
namespace {

using content::rgb;

// Centres the picture sideways and takes its vertical pivot from the fit, so the object's position
// marks that point of the picture. The pixels per unit set its size in the world.
Sprite backdropSprite(Texture& texture, stage_layout::BackdropFit fit) {
    Sprite sprite = Sprite::whole(texture, fit.pixelsPerUnit);
    sprite.pivot = {0.5f, fit.pivotY};
    return sprite;
}

// The material comes back as a shared pointer, so one result can dress several meshes; a later
// change to it then shows on all of them.
std::shared_ptr<Material> litMaterial(const char* name, Color color, float glossiness,
                                      float metallic = 0.0f) {
    auto material = std::make_shared<Material>(Shader::Lit, name);
    material->color = color;
    material->SetFloat("_Glossiness", glossiness);
    material->SetFloat("_Metallic", metallic);
    return material;
}

// Returns the renderer so that a caller can go on to place the new child or set its sorting order.
MeshRenderer& addMesh(SceneObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                      std::shared_ptr<Material> material) {
    auto& object = parent.createChild(name);
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

void buildCamera(Runtime& rt, Stage& s) {
    auto& rig = rt.createObject("CameraRig");
    s.cameraRig = &rig;
    // As a child of the rig this camera is not a root object, which keeps it out of adoptPot's
    // removal of roots named "Main Camera".
    auto& cameraObject = rig.createChild("Main Camera");
    s.camera = &cameraObject.addComponent<Camera>();
    s.camera->fieldOfView = stage_layout::kFieldOfView;
    s.camera->nearClipPlane = 0.5f;
    s.camera->farClipPlane = 60.0f;
    s.camera->backgroundColor = rgb(0x2A1F1B);  // the kiln's dark, when the backdrop is off
    // The tilt component sits on the camera while CameraLocations targets the rig above it, so the
    // two are attached to different transforms. Its look-at target is set later in buildStage,
    // once that object exists.
    s.tiltDrift = &cameraObject.addComponent<AccelorometerCameraRotate>();
    s.tiltDrift->squareSize = stage_layout::kTiltDrift;

    auto& locations = rt.createObject("CameraLocations");
    s.cameraMovement = &locations.addComponent<CameraLocations>();
    s.cameraMovement->TargetMovement = &rig;
    s.cameraMovement->InitialLocation = 0;
    // Emptied first so that each index here matches the same index in kCameraLocations.
    s.cameraMovement->locations.clear();
    for (size_t i = 0; i < stage_layout::kCameraLocations.size(); ++i) {
        auto& spot = locations.createChild("Location" + std::to_string(i));
        spot.transform().setPosition(stage_layout::kCameraLocations[i]);
        s.cameraMovement->locations.push_back(&spot);
    }
    // Puts the rig where InitialLocation 0 says it is, so the first frame already has the right
    // view.
    rig.transform().setPosition(stage_layout::kCameraLocations[0]);
}

void buildLights(Runtime& rt, Stage& s) {
    // A static setting rather than a part of the Stage, so building a stage changes the ambient
    // light for whatever else is drawn.
    RenderSettings::ambientLight = Color{0.34f, 0.29f, 0.26f, 1.0f};
    auto& lamp = rt.createObject("Lamp");
    lamp.transform().setPosition({0.0f, 4.5f, -0.8f});
    s.firstLight = &lamp.addComponent<Light>();
    s.firstLight->type = LightType::Point;
    s.firstLight->color = Color::white();  // firing turns it red and back to white
    s.firstLight->intensity = 0.9f;
    s.firstLight->range = 7.0f;
    s.halo = &lamp.addComponent<Halo>();
    s.halo->color = Color{1.0f, 0.45f, 0.16f, 1.0f};
    s.halo->size = 2.6f;
    s.halo->setEnabled(false);

    auto& window = rt.createObject("WindowLight");
    window.transform().setEulerAngles({38.0f, 32.0f, 0.0f});
    s.secondLight = &window.addComponent<Light>();
    s.secondLight->color = Color{1.0f, 0.87f, 0.7f, 1.0f};
    s.secondLight->intensity = 1.0f;
}

void buildGroundAndBackdrop(Runtime& rt, Stage& s) {
    const auto& t = s.pictures->textures;
    auto& ground = rt.createObject("Ground");
    s.ground = &ground;
    auto floorMaterial = litMaterial("Floor boards", Color::white(), 0.25f);
    floorMaterial->setMainTexture(t.floor.get());
    auto& floor = ground.addComponent<MeshRenderer>();
    // From well in front of the camera back to the backdrop's plane.
    floor.mesh = buildPlane(24.0f, 16.0f, {6.0f, 4.0f});
    floor.material = floorMaterial;
    ground.transform().setPosition({0.0f, 0.0f, -6.0f});

    auto& backdrop = rt.createObject("Backdrop");
    s.backdrop = &backdrop.addComponent<SpriteRenderer>();
    // The same texture and fit as mainMenubackground in wireEnvironment, so the two must be
    // changed together or the picture will jump when the main menu's backdrop is set again.
    s.backdrop->sprite = backdropSprite(*t.mainMenuBackdrop, stage_layout::kMainMenuBackdrop);
    s.backdrop->sortingOrder = -100;
}

void buildStand(Stage& s) {
    const auto& t = s.pictures->textures;
    // A child of potteryParent, like the pot, so the wheel and the pot move together.
    auto& stand = s.potteryParent->createChild("PotteryStand");
    s.stand = &stand;
    auto holder = litMaterial("Pot holder", Color::white(), 0.35f);
    holder->setMainTexture(t.holders[0].get());
    // wireEnvironment finds this child by the name "WheelHead" to get its material, so a rename
    // has to be made in both places.
    addMesh(stand, "WheelHead", content::buildDisc(content::kWheelHeadRadius), holder);
    // Shared by the rim, the shaft and the feet; the cabinet and the pedal share the body material
    // in the same way.
    auto iron = litMaterial("Wheel iron", rgb(0x3A3B40), 0.45f, 0.5f);
    addMesh(stand, "WheelHeadRim", content::buildWheelHeadRim(), iron);
    addMesh(stand, "WheelShaft", content::buildWheelShaft(), iron);
    addMesh(stand, "SplashPan", content::buildSplashPan(),
            litMaterial("Splash pan", rgb(0xD9CDBD), 0.3f));
    auto body = litMaterial("Wheel body", rgb(0x474B52), 0.3f, 0.2f);
    addMesh(stand, "WheelCabinet", content::buildWheelCabinet(), body);
    addMesh(stand, "WheelFeet", content::buildWheelFeet(), iron);
    auto& knob = addMesh(stand, "WheelKnob", content::buildWheelKnob(),
                         litMaterial("Brass", rgb(0xC8994A), 0.6f, 0.7f));
    knob.transform().setLocalPosition({0.6f, -0.66f, -0.8f});
    knob.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto& pedal = addMesh(stand, "WheelPedal", content::buildWheelPedal(), body);
    pedal.transform().setLocalPosition({0.95f, -content::kWheelFloorDepth, -1.35f});
    pedal.transform().setLocalEulerAngles({0.0f, -18.0f, 0.0f});
}

// The wheel rig brings its own camera, lights and wheel head for its sandbox;
// the stage has its own, so those go and the pot is set on the stage's wheel.
void adoptPot(Runtime& rt, Stage& s) {
    for (const char* own : {"Main Camera", "Key light", "Fill light", "Wheel head"})
        for (SceneObject* root : rt.roots())
            if (root->name() == own && root != s.cameraRig) rt.destroy(*root);
    WheelRig& w = s.wheel;
    // The wheel rig's own camera was among the roots destroyed above, so the rig, its touch
    // control and its painter are all pointed at the stage's camera.
    w.camera = s.camera;
    if (w.touch) w.touch->mainCam = s.camera;
    if (w.painter) {
        w.painter->mainCam = s.camera;
        // Painting happens on the workshop wheel: layer row 0 is the pot's base there.
        w.painter->touchOffset = -stage_layout::kWorkshopBaseHeight;
    }
    if (w.pottery) {
        w.pottery->setParent(s.potteryParent, false);
        // Sets the pot's origin on the parent's, level with the wheel head, whatever position the
        // rig gave it.
        w.pottery->transform().setLocalPosition(Vec3(0.0f));
    }
}

void buildAuctionGlass(Runtime& rt, Stage& s) {
    const auto& t = s.pictures->textures;
    auto& glass = rt.createObject("AuctionGlass");
    s.auctionGlass = &glass;
    // The heights below follow from this one. The plinth is 4 high with its centre at -1.6, so it
    // ends at 0.4, and the 0.1 slab centred at 0.45 fills the gap up to 0.5.
    const float top = 0.5f;  // where the auction sets the pot
    auto walnut = litMaterial("Walnut", rgb(0x5A3826), 0.4f);
    addMesh(glass, "Plinth", buildBox({1.8f, 4.0f, 1.8f}, {0.0f, top - 0.1f - 2.0f, 0.0f}), walnut);
    addMesh(glass, "PlinthTop", buildBox({1.96f, 0.1f, 1.96f}, {0.0f, top - 0.05f, 0.0f}), walnut);
    auto brass = litMaterial("Brass", rgb(0xC8994A), 0.6f, 0.7f);
    // The plinth's front face is at z -0.9; centred at -0.91 and 0.02 thick, the plaque lies flat
    // against it.
    addMesh(glass, "Plaque", buildBox({0.6f, 0.22f, 0.02f}, {0.0f, top - 0.45f, -0.91f}), brass);
    auto& ring = addMesh(glass, "JarRing", content::buildBellJarRing(), brass);
    ring.transform().setLocalPosition({0.0f, top, 0.0f});
    auto glassMaterial = std::make_shared<Material>(Shader::Transparent, "Glass");
    glassMaterial->color = Color{0.9f, 0.95f, 1.0f, 1.0f};
    glassMaterial->setMainTexture(t.glass.get());
    // Both sides are drawn, so the far wall of the jar shows through the near one.
    glassMaterial->cull = CullMode::Off;
    auto& jar = addMesh(glass, "Glass", content::buildBellJar(), glassMaterial);
    jar.transform().setLocalPosition({0.0f, top + 0.02f, 0.0f});
    // The highest sorting order set on the stage: the glass blends over what is already drawn, so
    // the pot inside has to come first.
    jar.sortingOrder = 10;
}

// The kiln round the pot while it fires: the brick front with its mouth
// between the camera and the pot, the glowing chamber wall behind, a shelf
// under the pot (the wheel is hidden meanwhile). Hidden until firing.
void buildKiln(Runtime& rt, Stage& s) {
    namespace kiln = content::kiln;
    const auto& t = s.pictures->textures;
    auto& object = rt.createObject("Kiln");
    s.kiln = &object;
    // Unlit, so the lamp's changes during firing do not shade the brick front.
    auto front = std::make_shared<Material>(Shader::Unlit, "Kiln front");
    front->setMainTexture(t.kilnFront.get());
    front->cull = CullMode::Off;
    addMesh(object, "KilnFront", content::buildKilnFront(), front)
        .transform()
        .setLocalPosition({0.0f, 0.0f, kiln::kFrontZ});
    auto& chamber = object.createChild("KilnChamber");
    chamber.transform().setLocalPosition({0.0f, kiln::kChamberY, kiln::kChamberZ});
    auto& wall = chamber.addComponent<SpriteRenderer>();
    // Dividing the texture's width by the wall's width makes the sprite exactly kChamberWidth wide
    // at any resolution; a 512 pixel texture on a wall 4 wide would give 128 pixels per unit.
    wall.sprite = Sprite::whole(*t.kilnChamber,
                                static_cast<float>(t.kilnChamber->width()) / kiln::kChamberWidth);
    // Above the backdrop's -100, so the chamber wall covers the backdrop.
    wall.sortingOrder = -90;
    // The box is placed by its centre, so half its 0.12 height is taken off to bring its upper
    // face to kShelfTop.
    addMesh(object, "KilnShelf",
            buildBox({1.9f, 0.12f, 1.9f}, {0.0f, kiln::kShelfTop - 0.06f, 0.1f}),
            litMaterial("Kiln shelf", rgb(0x7A4A36), 0.15f));
    object.setActive(false);
}

ParticleEmitter& addParticles(SceneObject& object, const Texture& glow) {
    auto& emitter = object.addComponent<ParticleEmitter>();
    // The handle needs a pointer to a non-const texture, hence the cast. The texture still belongs
    // to the stage's texture set.
    emitter.texture = Handle<Texture>(const_cast<Texture*>(&glow));
    return emitter;
}

void buildEffects(Runtime& rt, Stage& s) {
    const auto& t = s.pictures->textures;

    auto& fire = s.potteryParent->createChild("KilnFire");
    fire.transform().setLocalPosition({0.0f, 0.1f, 0.0f});
    s.fireParticle = &addParticles(fire, *t.flame);
    ParticleEmitter& f = *s.fireParticle;
    f.emitting = false;
    // At 150 a second and 0.9 seconds each, about 135 flames are alive at once.
    f.rate = 150.0f;
    f.lifetime = 0.9f;
    f.speed = 1.7f;
    f.speedVariation = 0.6f;
    f.spreadAngle = 10.0f;
    f.radius = 1.05f;
    f.startSize = 0.45f;
    f.endSize = 0.12f;
    // The keys are fractions of a particle's life: orange is reached at 0.35 of 0.9 seconds, about
    // 0.3 seconds in. Alpha ends at 0 so that flames fade out instead of vanishing.
    f.colorOverLife = {{0.0f, Color{1.0f, 0.9f, 0.55f, 0.9f}},
                       {0.35f, Color{1.0f, 0.55f, 0.15f, 0.75f}},
                       {1.0f, Color{0.7f, 0.12f, 0.05f, 0.0f}}};
    // The fire is held back twice, by emitting and by the inactive object, so both must be turned
    // on before flames show.
    fire.setActive(false);

    auto& effects = rt.createObject("MainMenuEffects");
    s.mainMenuEffects = &effects;
    // The height matches potteryParent's starting height, but this is a root object and does not
    // follow the parent when that moves.
    effects.transform().setPosition({0.0f, 0.9f, 0.0f});
    auto pool = std::make_shared<Material>(Shader::Additive, "Pool of light");
    pool->color = Color{1.0f, 0.78f, 0.5f, 0.5f};
    pool->setMainTexture(t.glow.get());
    // Lowered by 0.01 so that the pool of light does not share a plane with the wheel head and
    // flicker against it.
    addMesh(effects, "LightPool", content::buildDisc(2.0f), pool)
        .transform()
        .setLocalPosition({0.0f, -0.01f, 0.0f});
    auto& sparkles = effects.createChild("Sparkles");
    ParticleEmitter& p = addParticles(sparkles, *t.glow);
    p.rate = 7.0f;
    p.lifetime = 3.5f;
    p.speed = 0.35f;
    p.speedVariation = 0.15f;
    p.spreadAngle = 20.0f;
    p.radius = 1.5f;
    p.startSize = 0.12f;
    p.endSize = 0.02f;
    // Starts and ends clear, so sparkles fade in over the first 0.7 of their 3.5 seconds and fade
    // out over the rest.
    p.colorOverLife = {{0.0f, Color{1.0f, 0.85f, 0.45f, 0.0f}},
                       {0.2f, Color{1.0f, 0.85f, 0.45f, 0.8f}},
                       {1.0f, Color{1.0f, 0.7f, 0.3f, 0.0f}}};

    auto& dust = rt.createObject("AmbientDust");
    dust.transform().setPosition({0.0f, 2.8f, -1.5f});
    s.mainMenuParticle = &addParticles(dust, *t.glow);
    ParticleEmitter& d = *s.mainMenuParticle;
    d.rate = 5.0f;
    d.lifetime = 9.0f;
    // Over 9 seconds this carries a speck only about 0.7 units, so the dust seems to hang in the
    // air.
    d.speed = 0.08f;
    d.spreadAngle = 180.0f;
    d.radius = 2.8f;
    d.startSize = 0.05f;
    d.endSize = 0.05f;
    d.colorOverLife = {{0.0f, Color{1.0f, 0.95f, 0.8f, 0.0f}},
                       {0.3f, Color{1.0f, 0.95f, 0.8f, 0.45f}},
                       {1.0f, Color{1.0f, 0.95f, 0.8f, 0.0f}}};
}

// Copies pointers as they stand now, so it must run after every builder; anything set in the Stage
// later would not reach the EnvironmentControl.
void wireEnvironment(Stage& s) {
    EnvironmentControl& e = *s.environment;
    const auto& t = s.pictures->textures;
    e.fireParticle = s.fireParticle;
    e.mainMenuParticle = s.mainMenuParticle;
    e.firstLight = s.firstLight;
    e.secondLight = s.secondLight;
    e.background = s.backdrop;
    e.mainMenubackground = backdropSprite(*t.mainMenuBackdrop, stage_layout::kMainMenuBackdrop);
    e.auctionBackground = backdropSprite(*t.auctionBackdrop, stage_layout::kAuctionBackdrop);
    e.editbackground = backdropSprite(*t.workshopBackdrop, stage_layout::kWorkshopBackdrop);
    e.rotatingPottery = s.wheel.rotate;
    e.cameraMovement = s.cameraMovement;
    // Hands over the material the wheel head is drawn with, the one that starts with holder
    // texture 0.
    if (MeshRenderer* head = s.stand->findChild("WheelHead")->getComponent<MeshRenderer>())
        e.potteryHolder = head->material;
    // Keeps the order of t.holders, so an index means the same holder in both lists.
    for (const auto& texture : t.holders) e.texturesHolder.emplace_back(texture.get());
    e.groundForPottery = s.stand;
    e.auctionGlass = s.auctionGlass;
    e.mainMenuEffects = s.mainMenuEffects;
    e.ground = s.ground;
    e.camera = s.camera;
    e.kiln = s.kiln;
    e.cameraLookAt = s.lookAt;
}

}  // namespace

// Pictures come first because the builders below take textures from them, and potteryParent must
// exist before the stand, the pot and the fire are hung on it. adoptPot needs both the camera and
// the finished wheel rig. The Stage is returned by value; the objects it points to belong to the
// runtime.
Stage buildStage(Runtime& rt, const StageOptions& options) {
    Stage s;
    auto& environment = rt.createObject("Environment");
    s.environment = &environment.addComponent<EnvironmentControl>();
    s.pictures = &environment.addComponent<StagePictures>();
    // The materials and sprites refer to these textures without owning them, so the set is kept on
    // the Environment object and has to outlive them.
    s.pictures->textures = content::makeStageTextures();

    buildCamera(rt, s);
    buildLights(rt, s);
    buildGroundAndBackdrop(rt, s);

    auto& parent = rt.createObject("PotteryParent");
    s.potteryParent = &parent;
    parent.transform().setPosition({0.0f, 0.9f, 0.0f});  // the main menu's, where the game starts
    buildStand(s);
    s.wheel = buildWheelRig(rt, options.wheel);
    adoptPot(rt, s);
    auto& lookAt = parent.createChild("CameraLookAt");
    // A local position, so the point the camera looks at moves with the pot and the stand.
    lookAt.transform().setLocalPosition(stage_layout::kLookAt);
    s.lookAt = &lookAt;
    s.tiltDrift->lookAtTarget = &lookAt;

    buildAuctionGlass(rt, s);
    buildEffects(rt, s);
    buildKiln(rt, s);
    wireEnvironment(s);
    return s;
}

}  // namespace clay::scenes
