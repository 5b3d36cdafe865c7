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
//   5 "CoinContainer"  close the coin container pop-up (back to index 0); its
//                      own buttons close it leaving index 5, and then the
//                      key quits as on the main menu
//   6 "Painting"       back to the main menu
// While the auction shows (it selects no index of its own) the back key does
// nothing, whichever entry is current.
#pragma once

namespace clay {

class AndroidBackButton;
class AppManager;
class PopUpAnimation;

// Replaces the table's entries; the current position is left as it is.
void FillBackButtonTable(AndroidBackButton& table, AppManager& app, PopUpAnimation* coinContainer);

}  // namespace clay
