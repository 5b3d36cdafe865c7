// The main-menu canvas of "Main Game" and its four pages, built for the screen
// manager and the flow controller to drive. Names in quotes are the scripted
// run's automation names (each made once):
//
//   "MainMenuCanvas"                 the canvas (mainMenuCanvas)
//     "MainMenu"                     mainMenu: "TopBar" with the coin balance
//                                    "Coins" and the container "CoinContainerButton";
//                                    the title; "NewPotButton", "ContinueButton",
//                                    "LibraryButton", "SettingsButton", "QuitButton"
//                                    at the bottom; the pop-ups "CoinContainerPopUp"
//                                    ("CollectCoinsButton", "ContainerCloseButton")
//                                    "QuitQuestion" ("QuitYesButton", "QuitNoButton")
//                                    and "NewPotQuestion" ("NewPotYesButton",
//                                    "NewPotNoButton");
//                                    under the top bar the experience bar "ExpBar"
//                                    ("LevelText", "ExpText", "Track/Fill"), and the
//                                    level-up pop-up "LevelUpPopUp" ("LevelNumber",
//                                    "Reward/Number", "LevelUpCollectButton",
//                                    "LevelUpDoubleButton")
//     "LibraryMenu"                  libraryMenu: "LibraryBackButton", the balance,
//                                    the list "LibraryList/Viewport/Content"
//                                    (libraryHolder) along the bottom under the pot,
//                                    "RetakePhotoButton", "SellOpenButton", and the
//                                    sale confirmation "SaleConfirmation" ("SellButton",
//                                    "SaleCancelButton"); the hidden entry template
//                                    "LibraryEntry" ("Text", "Mask/Image", "Selected")
//     "ViewerMenu"                   viewerMenu: "ViewerBackButton" only; the pot shows
//     "SettingPage"                  settingPage: "SettingsBackButton", "LanguageButton"
//                                    and "SoundToggle" in one panel at the bottom
//
// What the builder wires itself: the buttons that open and close the three
// pop-ups of these pages (the container's collect button closes it too; the
// flow controller adds the collection), the language button and sound toggle
// through LocalizationUIInput (the toggle stores "Mute" and mutes the sound
// service), and each page's pop-ups closing whenever the page is shown again
// (DisableOther), so a page never opens behind a stale shade. Everything that
// changes the game's mode is left to the flow controller: the struct hands out
// each button.
//
// The library list: a GridLayoutGroup of one row (cells 214 x 316, 24 apart,
// 48 in from the left) whose copies of the template the list builder names
// "LibraryEntry0", "LibraryEntry1", ... The list's own rectangle is 1018 wide
// (its viewport reaches the screen's edges), so stretching the content by
// (cell + spacing) x n + 10 - 1018 leaves 48 after the last entry. Its top
// stays below the pot's base even with the banner's room made.
//
// bannerPanels: the pages whose bottom edge rises to make room for the banner
// (each stretched over the canvas: raising its bottom edge lifts everything
// anchored to its bottom). Their BannerMove components are the assembly's.
#pragma once

#include <vector>

namespace clay {
class LevelUpPanel;
class LocalizationUIInput;
class PopUpAnimation;
class Runtime;
class SceneObject;
class UIExpBar;
namespace ui {
class Button;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
}  // namespace ui
}  // namespace clay

namespace clay::scenes {

namespace kit {
class Pictures;
}

struct MainMenuScreens {
    // --- what UIManager holds ---------------------------------------------
    SceneObject* mainMenuCanvas = nullptr;
    SceneObject* mainMenu = nullptr;
    SceneObject* libraryMenu = nullptr;
    SceneObject* viewerMenu = nullptr;
    SceneObject* settingPage = nullptr;
    SceneObject* libraryHolder = nullptr;            // the list's content, with a GridLayoutGroup
    ui::Button* sellPotteryButton = nullptr;         // "SellButton", in the confirmation
    ui::Button* sellOpenPanel = nullptr;             // "SellOpenButton"
    ui::Button* screeenShotPotteryButton = nullptr;  // "RetakePhotoButton"
    SceneObject* libraryButton = nullptr;            // the entry template "LibraryEntry"
    std::vector<ui::Text*> coinCointainerText;       // each with a LocalizedTextNumber
    std::vector<ui::Text*> coinText;                 // each with a LocalizedTextNumber
    ui::Button* continueButton = nullptr;            // "ContinueButton"
    ui::Button* libraryButtonInMainMenu = nullptr;   // "LibraryButton"

    // --- main menu ----------------------------------------------------------
    ui::Button* newPotButton =
        nullptr;  // StartNewPottery(true), asked first over a pot in progress
    ui::Button* settingsButton = nullptr;       // OpenSettings()
    ui::Button* quitButton = nullptr;           // opens the quit question (wired)
    ui::Button* quitYesButton = nullptr;        // QuitGame()
    ui::Button* coinContainerButton = nullptr;  // CollectFromContainer(coinContainer)
    ui::Button* collectCoinsButton = nullptr;   // CollectContainer(1); closes the pop-up (wired)
    PopUpAnimation* coinContainer = nullptr;    // "CoinContainerPopUp", hidden
    PopUpAnimation* quitQuestion = nullptr;     // "QuitQuestion", hidden
    PopUpAnimation* newPotQuestion = nullptr;   // "NewPotQuestion", hidden
    ui::Button* newPotYesButton = nullptr;      // StartNewPottery(true); closes the question
    UIExpBar* expBar = nullptr;                 // follows the economy's experience
    LevelUpPanel* levelUp = nullptr;            // "LevelUpPopUp", hidden; shown by OnLevelUp

    // --- library, viewer, settings -------------------------------------------
    ui::ScrollRect* libraryList = nullptr;
    ui::GridLayoutGroup* libraryGrid = nullptr;
    PopUpAnimation* saleConfirmation = nullptr;  // opened by "SellOpenButton" (wired)
    ui::Button* libraryBackButton = nullptr;     // BackToMainMenu()
    ui::Button* viewerBackButton = nullptr;      // back to the library
    ui::Button* settingsBackButton = nullptr;    // BackToMainMenu()
    LocalizationUIInput* languageInput = nullptr;
    ui::Button* languageButton = nullptr;  // NextLang (wired)
    ui::Toggle* soundToggle = nullptr;     // "Mute" and the sound service (wired)

    std::vector<ui::RectTransform*> bannerPanels;
};

// Builds the canvas with the main menu showing and the other pages and the
// pop-ups hidden (the screen manager's start-up arranges them the same way).
MainMenuScreens buildMainMenuScreens(Runtime& rt, kit::Pictures& pictures);

}  // namespace clay::scenes
