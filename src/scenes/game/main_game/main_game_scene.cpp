// The builder of "Main Game": the stage, the shared manager object, the
// screens and every binding between them (see main_game.h).
#include <memory>
#include <vector>

#include "app/advertising_control.h"
#include "app/android_back_button.h"
#include "app/app_manager.h"
#include "app/back_button_table.h"
#include "app/banner_holder.h"
#include "app/banner_move.h"
#include "app/camera_screen_shot.h"
#include "app/ui_manager.h"
#include "economy/achievements_manager.h"
#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "platform/core/keyed_curve.h"
#include "platform/render/camera.h"
#include "platform/runtime/runtime.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/rect_transform.h"
#include "scenes/game/game_scenes.h"
#include "scenes/game/main_game/canvas_order.h"
#include "scenes/game/main_game/main_game.h"
#include "scenes/game/main_game/main_game_bindings.h"
#include "scenes/game/main_game/main_game_config.h"
#include "scenes/game/main_game/store_notice_pop_up.h"
#include "scenes/game/rate_us/rating_popup.h"
#include "scenes/kit/pictures.h"
#include "ui/localization_manager.h"
#include "ui/rating_panel.h"
#include "ui/ui_auction_panel.h"
#include "ui/ui_edit_pottery.h"

namespace clay::scenes {
namespace {

// A press sinks the button a little and lets it spring back past its size.
std::shared_ptr<KeyedCurve> pressCurve() {
    auto curve = std::make_shared<KeyedCurve>();
    const Vec2 keys[] = {{0.0f, 1.0f}, {0.08f, 0.9f}, {0.2f, 1.05f}, {0.3f, 1.0f}};
    for (Vec2 key : keys) curve->addKey(key.x, key.y);
    return curve;
}

// The shared manager object: the wheel rig made it with the catalogue, the
// economy, the advertising control and the flow controller; the screen
// manager and the banner holder join them. The profile holds the catalogue's
// groups from the start.
void completeManagers(Runtime& rt, MainGame& g) {
    WheelRig& w = g.stage.wheel;
    SceneObject& managers = w.app->object();
    w.prices->playerProfile->groups = w.catalogue->GetAllElements();
    g.screens = &managers.addComponent<UIManager>();
    g.bannerHolder = &managers.addComponent<BannerHolder>();

    AppManager& app = *w.app;
    const LaunchSettings& launch = Services::of(rt).launch;
    app.storeSource = launch.store;
    app.isDebug = launch.debug;
    AdvertisingControl& adverts = *w.advertising;
    adverts.showMediationTestSuites = launch.mediationTest;
    main_game_config::applyAdIdentifiers(adverts);
    app.buttonAnimationEffect = pressCurve();
    app.dataManager = w.catalogue;
    app.potteryController = w.touch;
    app.uIManager = g.screens;
    app.environmentControl = g.stage.environment;
    g.picture = &g.stage.camera->object().addComponent<CameraScreenShot>();
    app.mCamera = g.picture;
}

// The registry of achievements, on its own object. Nothing in the game counts
// towards them yet; their records and their announcement are ready for it.
void buildAchievements(Runtime& rt, MainGame& g) {
    g.achievements = &rt.createObject("Achievements").addComponent<AchievementsManager>();
    g.achievements->AddIntStringAchrievement(1, "First pot");
    g.achievements->AddIntStringAchrievement(10, "Potter");
    g.achievements->AddIntStringAchrievement(50, "Master potter");
}

void fillScreenManager(MainGame& g) {
    UIManager& s = *g.screens;
    const MainMenuScreens& m = g.menu;
    s.mainMenuCanvas = m.mainMenuCanvas;
    s.mainMenu = m.mainMenu;
    s.libraryMenu = m.libraryMenu;
    s.viewerMenu = m.viewerMenu;
    s.settingPage = m.settingPage;
    s.libraryHolder = &ui::rectOf(*m.libraryHolder);
    s.sellPotteryButton = m.sellPotteryButton;
    s.sellOpenPanel = m.sellOpenPanel;
    s.screeenShotPotteryButton = m.screeenShotPotteryButton;
    s.libraryButton = m.libraryButton;
    s.coinCointainerText = m.coinCointainerText;
    s.coinText = m.coinText;
    s.continueButton = m.continueButton;
    s.libraryButtonInMainMenu = m.libraryButtonInMainMenu;
    s.editCanvas = g.editor;
    s.auctionPanel = g.auction;
    s.rateUs = g.rateUs;
    s.fadeOverLap = g.fade.fadeOverLap;
}

// The rate-us pop-up on a canvas of its own over the edit canvas: the save
// offers it and the library the save opens hides the edit canvas at once.
void buildRateUs(Runtime& rt, MainGame& g, kit::Pictures& pictures) {
    ui::Canvas& canvas = ui::createCanvas(rt, "PopUpCanvas", canvas_order::kPopUps);
    g.rateUs = &buildRatingPopUp(rt, canvas.object(), pictures);
    g.rateUs->storeLinks = main_game_config::storeLinks();
}

// The bottom panels rise when the banner has loaded.
void addBannerRoom(MainGame& g, const std::vector<ui::RectTransform*>& panels) {
    for (ui::RectTransform* panel : panels) {
        if (!panel) continue;
        auto& move = panel->object().addComponent<BannerMove>();
        move.rectT = panel;
        g.bannerHolder->BannerDisplacement.push_back(&move);
    }
}

}  // namespace

MainGame buildMainGame(Runtime& rt) {
    MainGame g;
    // Kept from the consent scene when the game came through it; a second one goes.
    rt.createObject("Localization").addComponent<LocalizationManager>();

    StageOptions options;
    options.wheel.workbench = false;
    g.stage = buildStage(rt, options);
    completeManagers(rt, g);
    buildAchievements(rt, g);

    auto& interface = rt.createObject("Interface");
    auto& pictures = interface.addComponent<kit::Pictures>();
    g.menu = buildMainMenuScreens(rt, pictures);
    EditScreens edit = buildEditScreens(rt, g, pictures);
    buildRateUs(rt, g, pictures);
    g.storeNotice = &buildStoreNotice(rt, pictures);
    g.fade = buildFadeOverlay(rt);
    fillScreenManager(g);

    auto& back = rt.createObject("BackButton");
    g.backButton = &back.addComponent<AndroidBackButton>();
    g.stage.wheel.app->androidBackButton = g.backButton;
    FillBackButtonTable(*g.backButton, *g.stage.wheel.app);

    bindMainMenu(g);
    bindEconomy(g);
    bindCatalogue(g);
    bindEditScreens(g, edit);

    std::vector<ui::RectTransform*> bottomPanels = g.menu.bannerPanels;
    bottomPanels.insert(bottomPanels.end(), edit.bannerPanels.begin(), edit.bannerPanels.end());
    addBannerRoom(g, bottomPanels);
    return g;
}

void buildMainGameScene(Runtime& rt) {
    (void)buildMainGame(rt);
}
}  // namespace clay::scenes
