#include "app/back_button_table.h"

#include <functional>
#include <string>

#include "app/android_back_button.h"
#include "app/app_manager.h"
#include "ui/pop_up_animation.h"

namespace clay {

void FillBackButtonTable(AndroidBackButton& table, AppManager& app, PopUpAnimation* coinContainer) {
    const Handle<AppManager> target(&app);
    const Handle<PopUpAnimation> container(coinContainer);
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
             if (!a.isFiring()) a.StartNewPottery(false);
         }},
        {"Settings", [](AppManager& a) { a.BackToMainMenu(); }},
        {"CoinContainer", [container](AppManager& a) { a.CloseCoinContainer(container.get()); }},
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
