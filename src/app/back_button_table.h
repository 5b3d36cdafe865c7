// The back key's table of the game scene: one entry for each mode index the
// flow controller selects (see AppManager), each running what the back key
// means there:
//   0 "MainMenu"       quit the game
//   1 "Library"        back to the main menu
//   2 "Throwing"       back to the main menu (also painting resumed)
//   3 "Camera"         back to painting (to the library when a photograph is
//                      being retaken); nothing while the kiln fires, which
//                      uses the same index (the firing goes on and opens the
//                      painting itself)
//   4 "Settings"       back to the main menu
//   5 "CoinContainer"  quit, as on the main menu: while the coin container
//                      pop-up shows it takes the key itself and closes
//   6 "Painting"       back to the main menu
// While the auction shows (it selects no index of its own) the back key does
// nothing, whichever entry is current. Whatever lies on top of a screen (the
// full-screen advert, a pop-up, a question) takes the key before the table
// (ui::BackTaker), so an entry runs only when nothing is open over its screen.
#pragma once

namespace clay {

class AndroidBackButton;
class AppManager;

// Replaces the table's entries; the current position is left as it is.
void FillBackButtonTable(AndroidBackButton& table, AppManager& app);

}  // namespace clay
