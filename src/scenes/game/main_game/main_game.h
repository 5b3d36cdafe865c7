// "Main Game", the game scene: the studio stage with the pot on its wheel,
// the shared manager object ("Managers": DataPotteryManager with the whole
// catalogue, PriceManager, AdvertisingControl, AppManager, UIManager,
// BannerHolder), the achievement registry, the back key's table, the picture
// taker on the main camera, and every screen: the main-menu canvas with its pages and pop-ups,
// the edit canvas with its four sub-panels and the save pop-up, the auction,
// the rate-us pop-up on a canvas of its own over the edit canvas, and the fade
// overlay over everything.
//
// The builder binds every button and hook to the operation it stands for
// (main_game_bindings.h). The economy's profile is given the catalogue's
// element groups when the scene is built (DataPotteryManager::GetAllElements),
// so every catalogue element has its cost record from the first start on, and
// each group reads its own stored record when the profile loads. No merge
// (UpdateGroups) is needed at start: the groups are the catalogue's already,
// and a merge would save the profile at every start.
//
// buildMainGame is the scene's builder (registered as "Main Game"); it is
// public so tests can build the scene and reach what it made.
#pragma once

#include "scenes/game/main_game/fade_overlay.h"
#include "scenes/game/main_game/main_menu_screens.h"
#include "scenes/game/main_game/save_pop_up.h"
#include "scenes/game/stage/stage.h"

namespace clay {
class AchievementsManager;
class AndroidBackButton;
class BannerHolder;
class CameraScreenShot;
class RatingPanel;
class StoreNotice;
class UIAuctionPanel;
class UIEditPottery;
class UIManager;
}  // namespace clay

namespace clay::scenes {

struct MainGame {
    Stage stage;  // stage.wheel holds the pot, the catalogue, the economy and the flow controller
    UIManager* screens = nullptr;
    BannerHolder* bannerHolder = nullptr;
    AchievementsManager* achievements = nullptr;
    AndroidBackButton* backButton = nullptr;
    CameraScreenShot* picture = nullptr;
    MainMenuScreens menu;
    SavePopUp save;
    UIEditPottery* editor = nullptr;
    UIAuctionPanel* auction = nullptr;
    RatingPanel* rateUs = nullptr;
    StoreNotice* storeNotice = nullptr;  // what could not be saved, and why
    FadeOverlay fade;
};

MainGame buildMainGame(Runtime& rt);

}  // namespace clay::scenes
