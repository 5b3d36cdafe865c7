// The sandbox: one scene that shows every engine feature at once. A lit,
// textured pot turns on a stand and swells with a blend shape, sparks rise
// past a glowing lamp in front of a backdrop, and an interface panel holds a
// button that changes a label, a toggle that stops the wheel, a text field
// and a scrolling list. `--scene sandbox`; also the first scene while the game
// has none of its own.
#include <string>

#include "platform/core/color.h"
#include "platform/render/camera.h"
#include "platform/render/halo.h"
#include "platform/render/lathe.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/kit/buttons.h"
#include "scenes/sandboxes/sandbox/sandbox_motion.h"
#include "scenes/sandboxes/sandbox/sandbox_settings.h"
#include "scenes/sandboxes/sandbox/showcase_textures.h"
#include "scenes/sandboxes/sandbox_scenes.h"
#include "ui/localization_manager.h"
#include "ui/localized_text.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;
using namespace kit;
namespace palette = content::palette;

// A plain text, not a localization key.
Text& words(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& text,
            Vec2 at, Vec2 size, int fontSize) {
    Text& made = label(rt, parent, name, "", at, size, fontSize);
    // The words go straight into the component, not in as the key that label takes.
    made.text = text;
    return made;
}

// Turns a profile into the pot and adds its one blend shape, which therefore has index 0, the
// default of BlendPulse::shape. Another shape added before it would make the pulse drive that one
// instead.
std::shared_ptr<Mesh> potMesh() {
    // Radius then height, bottom to top: a belly, a neck and a lip.
    const std::vector<Vec2> profile = {{0.0f, 0.0f},  {0.55f, 0.0f}, {0.8f, 0.3f},  {0.9f, 0.7f},
                                       {0.75f, 1.1f}, {0.45f, 1.4f}, {0.42f, 1.6f}, {0.55f, 1.75f}};
    // The range 0 to 1.75 repeats the lowest and highest points of the profile, so change both
    // together.
    auto mesh = buildLathe(profile, {64, LatheV::ByHeight, 0.0f, 1.75f});
    // The lump: the lower half bulges outward at full weight.
    std::vector<Vec3> deltas(mesh->vertices().size());
    // A blend shape needs one delta for each vertex, in the mesh's own order, so the deltas are
    // sized and read from the finished mesh.
    for (size_t i = 0; i < deltas.size(); ++i) {
        const Vec3 v = mesh->vertices()[i];
        // Falls from 1 at the base to 0 at height 0.9 and stays 0 above, so neck and lip never
        // move. At height 0.3 it is about 0.67, and the radius of 0.8 there grows by 0.8 * 0.35 *
        // 0.67, about 0.19.
        const float low = std::max(0.0f, 1.0f - v.y / 0.9f);
        deltas[i] = Vec3(v.x, 0.0f, v.z) * (0.35f * low);
    }
    mesh->addBlendShape("lump", std::move(deltas));
    return mesh;
}

// Builds everything behind the interface as root objects. The textures are only lent here: the
// ShowcaseTextures component keeps ownership, so it has to live as long as the materials, sprite
// and emitter that use them.
void buildWorld(Runtime& rt, ShowcaseTextures& textures) {
    auto& cameraObject = rt.createObject("Main Camera");
    cameraObject.transform().setPosition({0.0f, 1.4f, -8.5f});
    // Aims below the stand, so the pot appears above the middle of the picture while the interface
    // panel takes up the lower part.
    cameraObject.transform().lookAt({0.0f, -1.6f, 0.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.fieldOfView = 50.0f;
    camera.backgroundColor = Color{0.16f, 0.18f, 0.22f, 1};

    auto& sun = rt.createObject("Sun");
    sun.transform().setEulerAngles({40.0f, 30.0f, 0.0f});
    sun.addComponent<Light>().intensity = 0.9f;

    auto& lamp = rt.createObject("Lamp");
    lamp.transform().setPosition({-1.6f, 2.2f, -0.8f});
    auto& lampLight = lamp.addComponent<Light>();
    lampLight.type = LightType::Point;
    lampLight.color = Color{1.0f, 0.75f, 0.45f, 1};
    lampLight.intensity = 1.4f;
    lampLight.range = 6.0f;
    auto& halo = lamp.addComponent<Halo>();
    halo.size = 0.9f;

    auto& backdrop = rt.createObject("Backdrop");
    backdrop.transform().setPosition({0.0f, 1.5f, 4.0f});
    auto& backdropSprite = backdrop.addComponent<SpriteRenderer>();
    backdropSprite.sprite = Sprite::whole(*textures.backdrop, 4.0f);
    backdropSprite.sortingOrder = -10;

    auto& stand = rt.createObject("Stand");
    auto standMaterial = std::make_shared<Material>(Shader::Lit, "stand");
    standMaterial->color = Color{0.35f, 0.33f, 0.32f, 1};
    auto& standRenderer = stand.addComponent<MeshRenderer>();
    // The outline starts and ends on the axis, which closes the disc at top and bottom. Its top
    // lies at height 0, where the pot's profile begins, and its radius of 1.2 stays wider than the
    // pot even at full swell, which reaches just under 1.
    standRenderer.mesh =
        buildLathe({{0.0f, -0.3f}, {1.2f, -0.3f}, {1.2f, 0.0f}, {0.0f, 0.0f}}, {48});
    standRenderer.material = standMaterial;

    // The spin toggle finds this object by the root name "Pot" and then asks for its Turntable. If
    // either changes, the toggle quietly does nothing.
    auto& pot = rt.createObject("Pot");
    pot.addComponent<Turntable>();
    auto clayMaterial = std::make_shared<Material>(Shader::Lit, "clay");
    clayMaterial->SetTexture("_MainTex", textures.clay.get());
    // Two repeats up the height of the pot rely on the clay texture's Repeat wrap mode.
    clayMaterial->SetTextureScale("_MainTex", {1.0f, 2.0f});
    clayMaterial->SetFloat("_Glossiness", 0.5f);
    clayMaterial->SetFloat("_Metallic", 0.0f);
    auto& potRenderer = pot.addComponent<SkinnedMeshRenderer>();
    potRenderer.mesh = potMesh();
    potRenderer.material = clayMaterial;
    // The target is a plain pointer to a renderer on the same object, so pulse and renderer belong
    // together. With the default period the lump swells and sinks back every 2 seconds.
    pot.addComponent<BlendPulse>().target = &potRenderer;

    auto& sparks = rt.createObject("Sparks");
    sparks.transform().setPosition({1.3f, 0.0f, -0.6f});
    sparks.transform().setEulerAngles({-90.0f, 0.0f, 0.0f});  // forward points up
    auto& emitter = sparks.addComponent<ParticleEmitter>();
    // At 30 a second, each living 1.6 seconds, about 48 sparks are in the air at once; at speed
    // 0.9 each climbs about 1.44 units while it shrinks.
    emitter.rate = 30.0f;
    emitter.lifetime = 1.6f;
    emitter.speed = 0.9f;
    emitter.startSize = 0.12f;
    emitter.endSize = 0.02f;
    emitter.texture = Handle<Texture>(textures.glow.get());
}

// Lays out one panel at the bottom of the canvas. Its controls hang from the panel's top edge with
// negative offsets, while the list stands on its bottom edge, so a change of the panel's height
// alters the gap between the two groups.
void buildInterface(Runtime& rt, Pictures& pictures) {
    Canvas& canvas = createCanvas(rt, "Canvas");
    auto& root = canvas.object();

    auto& panel =
        createElement(rt, "Panel", &root, {0.0f, 40.0f}, {1000.0f, 1110.0f}, {0.5f, 0.0f});
    plate(panel, pictures, palette::cream);

    Text& title = words(rt, panel, "Label", "Hello, clay!", {0.0f, -70.0f}, {900.0f, 90.0f}, 56);
    // The words helper takes no anchor, so the title is tied to the panel's top edge here, like
    // the controls below it.
    rectOf(title.object()).setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});

    auto& buttonObject = createElement(rt, "ChangeLabel", &panel, {-240.0f, -200.0f},
                                       {420.0f, 120.0f}, {0.5f, 1.0f});
    plate(buttonObject, pictures, palette::terracotta);
    auto& button = buttonObject.addComponent<Button>();
    pressable(button);
    label(rt, buttonObject, "Text", "", {0.0f, 0.0f}, {400.0f, 100.0f}, 40, false, palette::cream)
        .text = "Change label";
    // A badge that shows once the button has been clicked: scripts can see it by its name.
    auto& badge = createElement(rt, "Badge", &panel, {40.0f, -40.0f}, {60.0f, 60.0f}, {0.0f, 1.0f});
    // The badge is decoration, so it must not catch presses meant for the interface.
    plate(badge, pictures, palette::terracotta).raycastTarget = false;
    badge.setActive(false);
    int clicks = 0;
    Handle<Text> titleHandle(&title);
    Handle<SceneObject> badgeHandle(&badge);
    // The listener holds its own copy of the count, which is why it is mutable; the local variable
    // stays 0. It reaches the title and badge through handles and checks each one, so a missing
    // object is skipped. The first click writes "Clicked 1 time", the second "Clicked 2 times".
    button.onClick.add([titleHandle, badgeHandle, clicks]() mutable {
        ++clicks;
        if (Text* t = titleHandle.get())
            t->text = "Clicked " + std::to_string(clicks) + (clicks == 1 ? " time" : " times");
        if (SceneObject* b = badgeHandle.get()) b->setActive(true);
    });

    auto& toggleObject =
        createElement(rt, "SpinToggle", &panel, {240.0f, -200.0f}, {420.0f, 120.0f}, {0.5f, 1.0f});
    plate(toggleObject, pictures, palette::sand);
    auto& check =
        createElement(rt, "Checkmark", &toggleObject, {60.0f, 0.0f}, {70.0f, 70.0f}, {0.0f, 0.5f});
    ui::Image& checkImage = plate(check, pictures, palette::sage);
    // Lets a press on the checkmark go through to the toggle that lies under it.
    checkImage.raycastTarget = false;
    words(rt, toggleObject, "Text", "Spin", {40.0f, 0.0f}, {260.0f, 100.0f}, 40);
    auto& toggle = toggleObject.addComponent<Toggle>();
    toggle.graphic = Handle<Graphic>(&checkImage);
    // The pot already turns when the scene starts, so the toggle begins switched on, without
    // announcing a change.
    toggle.setIsOnWithoutNotify(true);
    // The pot is looked up at each change instead of being captured, so the interface does not
    // depend on the world being built first. Only the Turntable is switched; the blend pulse is a
    // separate component and keeps running.
    toggle.onValueChanged.add([&rt](bool on) {
        if (SceneObject* pot = rt.findRoot("Pot"))
            if (auto* turntable = pot->getComponent<Turntable>()) turntable->setEnabled(on);
    });

    // The settings fill two rows, at -340 and -480, and have to stay clear of the name field at
    // -610.
    buildSandboxSettings(rt, panel, pictures, -340.0f);

    auto& fieldObject =
        createElement(rt, "NameField", &panel, {0.0f, -610.0f}, {900.0f, 110.0f}, {0.5f, 1.0f});
    plate(fieldObject, pictures, palette::creamRaised);
    Text& fieldText = words(rt, fieldObject, "Text", "", {0.0f, 0.0f}, {860.0f, 100.0f}, 40);
    fieldText.alignment = TextAnchor::MiddleLeft;
    Text& placeholder = label(rt, fieldObject, "Placeholder", "Name your pot", {0.0f, 0.0f},
                              {860.0f, 100.0f}, 40, false, palette::mutedText);
    placeholder.alignment = TextAnchor::MiddleLeft;
    auto& field = fieldObject.addComponent<InputField>();
    field.textComponent = Handle<Text>(&fieldText);
    // The placeholder is a separate text laid over the same area as the typed one; the field needs
    // both to swap between them.
    field.placeholder = Handle<Graphic>(&placeholder);
    field.characterLimit = 24;

    auto& list = createElement(rt, "List", &panel, {0.0f, 30.0f}, {900.0f, 330.0f}, {0.5f, 0.0f});
    plate(list, pictures, palette::cream);
    auto& viewport = createStretched(rt, "Viewport", &list);
    // The content is 1800 high inside a list 330 high, which is what gives the list something to
    // scroll.
    auto& content =
        createElement(rt, "Content", &viewport, {0.0f, 0.0f}, {900.0f, 20 * 90.0f}, {0.5f, 1.0f});
    auto& column = content.addComponent<VerticalLayoutGroup>();
    column.spacing = 10.0f;
    column.padding = Padding{20, 20, 10, 10};
    // The rows keep their own height of 80; the group only places them, which is why each is
    // created at the same position.
    column.childControlHeight = false;
    for (int i = 0; i < 20; ++i) {
        auto& row = createElement(rt, "Row " + std::to_string(i + 1), &content, {0.0f, 0.0f},
                                  {860.0f, 80.0f});
        // Alternate shades tell neighbours apart: row 1 is sand, row 2 raised cream.
        plate(row, pictures, i % 2 ? palette::creamRaised : palette::sand);
        words(rt, row, "Text", "Pot number " + std::to_string(i + 1), {0.0f, 0.0f}, {820.0f, 80.0f},
              36);
    }
    auto& scroll = list.addComponent<ScrollRect>();
    scroll.content = Handle<RectTransform>(&rectOf(content));
    scroll.viewport = Handle<RectTransform>(&rectOf(viewport));
    // Leaves vertical dragging only, as the rows fit the width.
    scroll.horizontal = false;
}

}  // namespace

// Puts the scene together. The textures and pictures are components of one object and are created
// before the two builders that borrow them, so they last as long as that object does.
void buildSandbox(Runtime& rt) {
    rt.createObject("Localization").addComponent<LocalizationManager>();
    auto& sandbox = rt.createObject("Sandbox");
    auto& textures = sandbox.addComponent<ShowcaseTextures>();
    auto& pictures = sandbox.addComponent<Pictures>();
    sandbox.addComponent<SandboxMusic>();
    buildWorld(rt, textures);
    buildInterface(rt, pictures);
}

}  // namespace clay::scenes
