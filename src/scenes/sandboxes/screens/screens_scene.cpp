// The screens sandbox (`--scene screens`): the interface screens of "Main
// Game" (the main-menu canvas with its four pages and pop-ups, the camera
// mode's save pop-up and the fade overlay) over the studio stage with the pot
// on its wheel, driven by a stand-in for the flow controller (see
// screens_sandbox.h).
#include "app/app_manager.h"
#include "content/interface_icons.h"
#include "platform/core/keyed_curve.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "scenes/game/main_game/canvas_order.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/pictures.h"
#include "scenes/sandboxes/sandbox_scenes.h"
#include "scenes/sandboxes/screens/screens_sandbox.h"
#include "ui/localization_manager.h"
#include "ui/pop_up_animation.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;
using namespace kit;
using content::IconKind;

// Wires a button to one of the sandbox's operations.
void on(Button* button, ScreensSandbox& sandbox, void (ScreensSandbox::*operation)()) {
    Handle<ScreensSandbox> target(&sandbox);
    button->onClick.add([target, operation] {
        if (ScreensSandbox* s = target.get()) (s->*operation)();
    });
}

// The camera mode as far as these screens need it: its bottom bar with the save button and
// a way back.
SceneObject& cameraStandIn(Runtime& rt, ScreensSandbox& sandbox, kit::Pictures& pictures) {
    Canvas& canvas = createCanvas(rt, "CameraCanvas", canvas_order::kEdit);
    SceneObject& root = canvas.object();
    Button& save =
        textButton(rt, root, "SandboxSaveButton", "Save", {0, kMargin}, {480, kButtonHeight},
                   pictures, Face::Primary, IconKind::Camera, kBottom);
    Button& back = iconButton(rt, root, "SandboxCameraBack", IconKind::Back, {kMargin, -kMargin},
                              pictures, Face::Secondary, kTopLeft);
    on(&back, sandbox, &ScreensSandbox::Library);
    sandbox.save = buildSavePopUp(rt, root, pictures);
    SceneObject* popUp = sandbox.save.savePotteryPanel;
    save.onClick.add([popUp] { popUp->setActive(true); });
    root.setActive(false);
    return root;
}

SceneObject& sandboxColumn(Runtime& rt, ScreensSandbox& sandbox, kit::Pictures& pictures) {
    Canvas& canvas = createCanvas(rt, "SandboxCanvas", canvas_order::kPopUps + 1);
    SceneObject& column =
        createElement(rt, "SandboxControls", &canvas.object(), {-kMargin, 0},
                      {kButtonHeight, 3 * kButtonHeight + 2 * kGap}, {1.0f, 0.5f});
    struct Entry {
        const char* name;
        IconKind icon;
        void (ScreensSandbox::*operation)();
    };
    const Entry entries[] = {
        {"SandboxViewer", IconKind::Backgrounds, &ScreensSandbox::Viewer},
        {"SandboxCamera", IconKind::Camera, &ScreensSandbox::Camera},
        {"SandboxLanguage", IconKind::Language, &ScreensSandbox::ToggleLanguage}};
    for (int i = 0; i < 3; ++i)
        on(&iconButton(rt, column, entries[i].name, entries[i].icon,
                       {0, -(kButtonHeight + kGap) * static_cast<float>(i)}, pictures, Face::Plain,
                       kTop),
           sandbox, entries[i].operation);
    return column;
}

}  // namespace

void buildScreensSandbox(Runtime& rt) {
    rt.createObject("Localization").addComponent<LocalizationManager>();
    Stage stage = buildStage(rt);
    auto& sandbox = rt.createObject("Screens sandbox").addComponent<ScreensSandbox>();
    auto& pictures = sandbox.object().addComponent<kit::Pictures>();
    sandbox.stage = stage;
    sandbox.photograph = Sprite::whole(*stage.pictures->textures.workshopBackdrop);
    if (AppManager* app = stage.wheel.app) {
        // A springy press, as the game's scene gives its buttons.
        auto press = std::make_shared<KeyedCurve>();
        const Vec2 keys[] = {{0.0f, 1.0f}, {0.08f, 0.9f}, {0.2f, 1.05f}, {0.3f, 1.0f}};
        for (Vec2 key : keys) press->addKey(key.x, key.y);
        app->buttonAnimationEffect = press;
    }

    MainMenuScreens& menu = sandbox.menu = buildMainMenuScreens(rt, pictures);
    on(menu.libraryButtonInMainMenu, sandbox, &ScreensSandbox::Library);
    on(menu.settingsButton, sandbox, &ScreensSandbox::Settings);
    on(menu.libraryBackButton, sandbox, &ScreensSandbox::MainMenu);
    on(menu.settingsBackButton, sandbox, &ScreensSandbox::MainMenu);
    on(menu.viewerBackButton, sandbox, &ScreensSandbox::Library);
    on(menu.screeenShotPotteryButton, sandbox, &ScreensSandbox::Camera);
    PopUpAnimation* container = menu.coinContainer;
    menu.coinContainerButton->onClick.add([container] { container->OpenPanel(); });
    PopUpAnimation* sale = menu.saleConfirmation;
    menu.sellPotteryButton->onClick.add([sale] { sale->ClosePanel(); });
    menu.quitYesButton->onClick.add([&rt] { rt.quit(); });

    sandbox.camera = &cameraStandIn(rt, sandbox, pictures);
    sandbox.controls = &sandboxColumn(rt, sandbox, pictures);
    sandbox.fade = buildFadeOverlay(rt, 0.0f);
}

}  // namespace clay::scenes
