#include "scenes/game/main_game/main_game_bindings.h"

#include "app/advertising_control.h"
#include "app/app_manager.h"
#include "app/ui_manager.h"
#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "scenes/game/main_game/main_game.h"
#include "scenes/kit/bind.h"
#include "ui/level_up_panel.h"
#include "ui/pop_up_animation.h"
#include "ui/store_notice.h"
#include "ui/ui_exp_bar.h"

namespace clay::scenes {

namespace bind = kit::bind;

void bindMainMenu(MainGame& g) {
    AppManager* app = g.stage.wheel.app;
    const MainMenuScreens& m = g.menu;
    // A pot in progress that is not saved is not thrown away without asking.
    Handle<PopUpAnimation> newPotQuestion(m.newPotQuestion);
    bind::tap(m.newPotButton, app, [newPotQuestion](AppManager& a) {
        PopUpAnimation* question = newPotQuestion.get();
        if (question && a.hasPotInProgress())
            question->OpenPanel();
        else
            a.StartNewPottery(true);
    });
    bind::tap(m.newPotYesButton, app, [](AppManager& a) { a.StartNewPottery(true); });
    bind::tap(m.continueButton, app, [](AppManager& a) { a.StartNewPottery(false); });
    bind::tap(m.libraryButtonInMainMenu, app, [](AppManager& a) { a.OpenLibrary(); });
    bind::tap(m.settingsButton, app, [](AppManager& a) { a.OpenSettings(); });
    bind::tap(m.quitYesButton, app, [](AppManager& a) { a.QuitGame(); });

    // The container's pop-up: opened only when coins wait in it. Its close
    // button is the page's own (it closes the pop-up and leaves the back key
    // at index 5, whose entry then quits as the main menu does); collecting
    // moves the container into the coins and closes it the same way.
    Handle<PopUpAnimation> container(m.coinContainer);
    bind::tap(m.coinContainerButton, app,
              [container](AppManager& a) { a.CollectFromContainer(container.get()); });
    PriceManager* prices = g.stage.wheel.prices;
    if (m.collectCoinsButton) {
        m.collectCoinsButton->onClick.removeAll();
        Handle<PriceManager> economy(prices);
        bind::tap(m.collectCoinsButton, app, [container, economy](AppManager&) {
            if (PriceManager* p = economy.get(); p && !p->CollectContainer(1))
                StoreNotice::Tell(StoreNotice::What::Coins);
            if (PopUpAnimation* popUp = container.get()) popUp->ClosePanel();
        });
    }

    // The library's loader, done, tells whether the main menu's library button leads anywhere.
    Handle<UIManager> screens(g.screens);
    g.stage.wheel.catalogue->onLibraryLoaded.add([screens](bool anyPot) {
        if (UIManager* s = screens.get()) s->SetLibraryButton(anyPot);
    });

    bind::tap(m.libraryBackButton, app, [](AppManager& a) { a.BackToMainMenu(); });
    bind::tap(m.viewerBackButton, app, [](AppManager& a) { a.OpenLibrary(); });
    bind::tap(m.settingsBackButton, app, [](AppManager& a) { a.BackToMainMenu(); });
}

void bindEconomy(MainGame& g) {
    PriceManager* prices = g.stage.wheel.prices;
    Handle<UIManager> screens(g.screens);
    prices->OnCoinsChanged.add([screens](std::int64_t coins) {
        if (UIManager* s = screens.get()) s->UpdateCoins(coins);
    });
    prices->OnContainerCoinsChanged.add([screens](std::int64_t coins) {
        if (UIManager* s = screens.get()) s->UpdateCoinContainer(coins);
    });

    // The experience bar follows the experience; a level reached or a reward
    // waiting shows the level-up pop-up, whose doubled reward comes after the
    // house's full-screen advert.
    Handle<UIExpBar> bar(g.menu.expBar);
    prices->OnInitExp.add([bar](ExpBarInfo info) {
        if (UIExpBar* b = bar.get()) b->InitExp(info);
    });
    prices->OnAddExp.add([bar](ExpBarInfo info) {
        if (UIExpBar* b = bar.get()) b->AddExp(info);
    });
    if (LevelUpPanel* levelUp = g.menu.levelUp) {
        levelUp->prices = Handle<PriceManager>(prices);
        Handle<AdvertisingControl> adverts(g.stage.wheel.advertising);
        levelUp->advertUnit = [adverts] {
            const AdvertisingControl* a = adverts.get();
            return a ? a->admobInterstitialAdUnitId : std::string();
        };
        Handle<LevelUpPanel> popUp(levelUp);
        prices->OnLevelUp.add([popUp](int level) {
            if (LevelUpPanel* p = popUp.get()) p->ShowReward(level);
        });
    }
}

void bindCatalogue(MainGame& g) {
    DataPotteryManager& catalogue = *g.stage.wheel.catalogue;
    Handle<AppManager> app(g.stage.wheel.app);
    const auto listen = [app](MyEvent& hook, void (AppManager::*operation)(const Info*)) {
        hook.add([app, operation](const Info& item) {
            if (AppManager* a = app.get()) (a->*operation)(&item);
        });
    };
    listen(catalogue.partHolder.onClicked, &AppManager::SetPart);
    listen(catalogue.predefineShapeHolder.onClicked, &AppManager::SetPredefineShap);
    listen(catalogue.ColorEventClick, &AppManager::SetColor);
    listen(catalogue.PatternsEventClick, &AppManager::SetPattern);
    listen(catalogue.BackgroundEventClick, &AppManager::SetBackground);
}

}  // namespace clay::scenes
