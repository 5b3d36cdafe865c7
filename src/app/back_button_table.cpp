#include "app/back_button_table.h"

#include <functional>
#include <string>

#include "app/android_back_button.h"
#include "app/app_manager.h"
#include "app/camera_screen_shot.h"

namespace clay {

void FillBackButtonTable(AndroidBackButton& table, AppManager& app) {
    const Handle<AppManager> target(&app);
    struct Entry {
        const char* window;
        std::function<void(AppManager&)> action;
    };
    const Entry entries[] = {
        {"MainMenu", [](AppManager& a) { a.QuitGame(); }},
        {"Library", [](AppManager& a) { a.BackToMainMenu(); }},
        {"Throwing", [](AppManager& a) { a.BackToMainMenu(); }},
        {"Camera",
         [](AppManager& a) {
             if (a.isFiring()) return;
             // A retake goes back to the library it came from, not to the pot's shaping.
             if (a.mCamera && a.mCamera->updatePic)
                 a.OpenLibrary(a.mCamera->index);
             else
                 a.StartNewPottery(false);
         }},
        {"Settings", [](AppManager& a) { a.BackToMainMenu(); }},
        // The open pop-up takes the key itself (it closes, as its own buttons
        // close it), leaving this entry current: the player is then on the
        // main menu, and the key quits.
        {"CoinContainer", [](AppManager& a) { a.QuitGame(); }},
        {"Painting", [](AppManager& a) { a.BackToMainMenu(); }},
    };
    table.CurrentWindows.clear();
    table.CurrentWindows.resize(std::size(entries));
    for (size_t i = 0; i < std::size(entries); ++i) {
        AndroidBackButtonEvent& event = table.CurrentWindows[i];
        event.Window = entries[i].window;
        event.WindowEvent.add([target, action = entries[i].action] {
            AppManager* a = target.get();
            if (!a || a->isAuctionShown()) return;
            action(*a);
        });
    }
}

}  // namespace clay
