// The page builders behind buildMainMenuScreens, one file each; every one
// adds its page under the canvas and fills its part of MainMenuScreens.
#pragma once

#include "platform/core/math.h"
#include "scenes/game/main_game/main_menu_screens.h"

namespace clay::scenes::pages {

void buildMainMenuPage(Runtime& rt, SceneObject& canvas, kit::Pictures& pictures,
                       MainMenuScreens& s);
void buildLibraryPage(Runtime& rt, SceneObject& canvas, kit::Pictures& pictures,
                      MainMenuScreens& s);
void buildViewerPage(Runtime& rt, SceneObject& canvas, kit::Pictures& pictures, MainMenuScreens& s);
void buildSettingsPage(Runtime& rt, SceneObject& canvas, kit::Pictures& pictures,
                       MainMenuScreens& s);

// The experience bar under the main menu's top row ("ExpBar"), kExpBarHeight
// high, and the level-up pop-up over the page ("LevelUpPopUp"); level_progress.cpp.
inline constexpr float kExpBarHeight = 112.0f;
void buildExpBar(Runtime& rt, SceneObject& page, kit::Pictures& pictures, MainMenuScreens& s);
void buildLevelUpPopUp(Runtime& rt, SceneObject& page, kit::Pictures& pictures, MainMenuScreens& s);

// A coin balance chip ("Coins": the coin, then the number) added to s.coinText.
SceneObject& coinBalance(Runtime& rt, SceneObject& parent, Vec2 at, Vec2 anchor,
                         kit::Pictures& pictures, MainMenuScreens& s);
// A page's top row: its back button at the left and its title in the middle.
void pageHeader(Runtime& rt, SceneObject& page, const char* backName, const char* titleKey,
                kit::Pictures& pictures, ui::Button*& back);

}  // namespace clay::scenes::pages
