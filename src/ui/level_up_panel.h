// LevelUpPanel: the level-up pop-up, a queued pop-up (PopUpPanel). It offers
// the first level reward the player has not collected (reward i comes with
// reaching level i + 1; reward 0, the first level's, is collected from the
// start): the level reached (levelNumber), the reward in coins (rewardNumber)
// and two ways to take it into the coin container:
//   Collect()         the reward as it is
//   CollectDoubled()  the house's full-screen advert first; once it has
//                     closed, the reward times kAdvertMultiplier
// Each collection is one persist of the profile (the coins in the container,
// the experience they bring and the reward marked collected); when it does not
// reach the disk everything stays as it was and the store's notice tells the
// player. After a collection the next reward still waiting, if any, takes the
// panel's place at once; otherwise the pop-up closes.
//
// ShowReward(level) is what the economy's OnLevelUp calls, with a level
// reached during play or with a waiting reward's index at start-up: either
// way the pop-up shows when a reward waits, and which one it offers is looked
// up as it opens. Shown under a hidden page it opens when the page shows.
//
// The amount shown is the reward's as it stands (it grows with the player's
// level, so a gain of several levels raises it after the pop-up opened), and
// is what a collection pays.
//
// The advert: an interstitial of the platform's advertising service, unit
// advertUnit() (scene-set; read each frame until it names one, since the
// adverts' identifiers are chosen at the flow controller's start), loaded
// while the pop-up is shown; the doubled button takes taps only while one is
// loaded and no collection is under way. No unit, no doubled collection.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/hook.h"
#include "platform/runtime/trackable.h"
#include "ui/pop_up_panel.h"

namespace clay {

class InterstitialAd;
class LocalizedTextNumber;
class PriceManager;

namespace ui {
class Button;
}

class LevelUpPanel : public PopUpPanel {
public:
    static constexpr int kAdvertMultiplier = 2;

    Handle<PriceManager> prices;               // scene-set
    Handle<LocalizedTextNumber> levelNumber;   // scene-set
    Handle<LocalizedTextNumber> rewardNumber;  // scene-set
    Handle<ui::Button> collectButton;          // scene-set; its tap is bound at start
    Handle<ui::Button> doubleButton;           // scene-set; its tap is bound at start
    std::function<std::string()> advertUnit;   // scene-set
    int rewardIndex = -1;                      // the reward on offer; -1 when none

    LevelUpPanel();
    ~LevelUpPanel() override;

    void ShowReward(int level);
    void OnCustomEnable() override;
    void Collect();
    void CollectDoubled();
    // The advert on offer for the doubled collection (none before it is made).
    InterstitialAd* advert() const { return advert_.get(); }

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void start() override;
    void update() override;

private:
    // Offers the first reward waiting; false when there is none.
    bool offerNext();
    void collect(int multiplier);
    // The reward's amount as it is now, and which buttons take taps.
    void refresh();
    void dropAdvert();
    std::unique_ptr<InterstitialAd> advert_;
    ListenerHandle closedListener_;
    bool waitingForAdvert_ = false;
    bool spent_ = false;  // the advert has been shown and closed
    bool bound_ = false;
};

}  // namespace clay
