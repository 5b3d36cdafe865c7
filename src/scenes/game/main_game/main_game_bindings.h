// The bindings of "Main Game": which operation each button, field and hook
// of the scene runs. Each binding holds its target by handle, so a tap that
// arrives after its target has gone does nothing.
//
//   main menu   "NewPotButton" StartNewPottery(true), or with a pot in
//               progress the question "NewPotQuestion" first ("NewPotYesButton"
//               StartNewPottery(true), "NewPotNoButton" closes it), "ContinueButton"
//               StartNewPottery(false), "LibraryButton" OpenLibrary(),
//               "SettingsButton" OpenSettings(), "QuitYesButton" QuitGame()
//               (the question "QuitButton" opens is the page's own),
//               "CoinContainerButton" CollectFromContainer(pop-up),
//               "CollectCoinsButton" CollectContainer(1) and the pop-up closed,
//               "ContainerCloseButton" the pop-up closed (both leave the back
//               key on the main menu)
//   library     "LibraryBackButton" BackToMainMenu(); the entries, "SellButton"
//               and "RetakePhotoButton" are the screen manager's, per selection;
//               the loader's onLibraryLoaded SetLibraryButton (the main menu's)
//   viewer      "ViewerBackButton" OpenLibrary()
//   settings    "SettingsBackButton" BackToMainMenu()
//   economy     OnCoinsChanged UpdateCoins, OnContainerCoinsChanged UpdateCoinContainer,
//               OnInitExp and OnAddExp the experience bar ("ExpBar"), OnLevelUp the
//               level-up pop-up's ShowReward ("LevelUpCollectButton" collects the
//               reward into the container, "LevelUpDoubleButton" shows the advert,
//               then collects it doubled)
//   catalogue   the part and preset holders' onClicked SetPart and
//               SetPredefineShap; ColorEventClick SetColor, PatternsEventClick
//               SetPattern, BackgroundEventClick SetBackground
//   shaping     "ResetButton" ResetPottery(), "FireButton" OpenEditMode(),
//               "ShapingBackButton" BackToMainMenu()
//   painting    the tabs "PartsTab", "ColorsTab", "PatternsTab": a tap opens the
//               drawer on the tab (OpenBar, the editor's own) and the tab's
//               selection DelayDisplay(its category); "UndoButton" the
//               painter's undo (the editor's own), "EraserButton" the eraser on
//               and off (EraserSwitch), "CameraButton" OpenCamera(), "PaintingBackButton"
//               BackToMainMenu()
//   camera      "BackButton" StartNewPottery(false) (painting resumed), or
//               OpenLibrary(its position) while a photograph is retaken;
//               "SaveButton" opens the save pop-up, or UpdateScreenShot() while
//               retaking
//   save        "PotNameField" DataPotteryManager.SetName, "SaveToLibraryButton"
//               TakeScreenShot(), "SaveAndSellButton" SavePottery(true)
//   auction     "CollectButton" CollectCoins (the screen's own), then BackToMainMenu()
#pragma once

#include <vector>

#include "scenes/game/auction/auction_screen.h"
#include "scenes/game/editor/editor_interface.h"

namespace clay {
class Runtime;
class SceneObject;
class UIBarAnimator;
class UIButtonSwitchHolder;
namespace ui {
class Button;
class RectTransform;
}  // namespace ui
}  // namespace clay

namespace clay::scenes {

struct MainGame;
namespace kit {
class Pictures;
}

// The edit canvas and the auction screen as built for the game.
struct EditScreens {
    EditorInterface ui;
    ui::Button* shapingBack = nullptr;   // "ShapingBackButton"
    ui::Button* paintingBack = nullptr;  // "PaintingBackButton"
    ui::Button* eraser = nullptr;        // "EraserButton"
    AuctionScreen auction;
    std::vector<ui::RectTransform*> bannerPanels;  // the sheets along the bottom, the auction
};

EditScreens buildEditScreens(Runtime& rt, MainGame& g, kit::Pictures& pictures);

void bindMainMenu(MainGame& g);
void bindEconomy(MainGame& g);
void bindCatalogue(MainGame& g);
void bindEditScreens(MainGame& g, EditScreens& edit);

}  // namespace clay::scenes
