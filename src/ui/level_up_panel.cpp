/*
 * Runs the reward pop-up as a loop: offerNext picks a waiting reward, collect pays it and asks
 * offerNext again, and the panel closes once nothing waits. The doubled path reaches the same
 * collect from the advert's close event. update makes the advert, drops it after use and keeps the
 * amount and buttons current through refresh. waitingForAdvert_ holds off both ways of collecting
 * between the advert's showing and its closing.
 */
#include "ui/level_up_panel.h"

#include "economy/price_manager.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/services/advertising.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "ui/localized_text.h"
#include "ui/store_notice.h"

namespace clay {

// Defined here because advert_ owns a type the header just declares; creating or destroying it
// needs the full type.
LevelUpPanel::LevelUpPanel() = default;

LevelUpPanel::~LevelUpPanel() {
    dropAdvert();
}

void LevelUpPanel::start() {
    if (bound_) return;
    bound_ = true;
    Handle<LevelUpPanel> self(this);
    if (ui::Button* button = collectButton.get())
        button->onClick.add([self] {
            if (LevelUpPanel* p = self.get()) p->Collect();
        });
    if (ui::Button* button = doubleButton.get())
        button->onClick.add([self] {
            if (LevelUpPanel* p = self.get()) p->CollectDoubled();
        });
}

void LevelUpPanel::ShowReward(int level) {
    (void)level;  // a level reached or a reward's index: the first reward waiting is offered
    PriceManager* p = prices.get();
    if (!p || !p->playerProfile || object().activeSelf()) return;
    if (p->playerProfile->GetFirstLevelReward() != -1) object().setActive(true);
}

void LevelUpPanel::OnCustomEnable() {
    if (!offerNext()) Close();
}

bool LevelUpPanel::offerNext() {
    PriceManager* p = prices.get();
    rewardIndex = p && p->playerProfile ? p->playerProfile->GetFirstLevelReward() : -1;
    if (rewardIndex < 0) return false;
    if (LocalizedTextNumber* n = levelNumber.get()) n->SetNumber(rewardIndex + 1);
    refresh();
    return true;
}

void LevelUpPanel::Collect() {
    if (!waitingForAdvert_) collect(1);
}

void LevelUpPanel::CollectDoubled() {
    if (waitingForAdvert_ || rewardIndex < 0 || !advert_ || !advert_->isLoaded()) return;
    // Set before show(), so a close raised during that call would already find it set.
    waitingForAdvert_ = true;
    refresh();
    advert_->show();
}

void LevelUpPanel::collect(int multiplier) {
    PriceManager* p = prices.get();
    if (!p || rewardIndex < 0) return;
    // On failure rewardIndex and the panel stay as they are, so the same reward can be tried
    // again.
    if (!p->CollectedLevelReward(rewardIndex, multiplier)) {
        StoreNotice::Tell(StoreNotice::What::Coins);
        return;
    }
    if (!offerNext()) Close();
}

void LevelUpPanel::update() {
    if (spent_) {
        spent_ = false;
        dropAdvert();
    }
    // One advert at a time; after a spent one is dropped above, the same update can load its
    // successor.
    if (!advert_ && advertUnit && !waitingForAdvert_) {
        const std::string unit = advertUnit();
        if (!unit.empty()) {
            advert_ = Services::of(object().runtime()).ads.createInterstitial(unit);
            Handle<LevelUpPanel> self(this);
            closedListener_ = advert_->onAdClosed.add([self](InterstitialAd&) {
                LevelUpPanel* p = self.get();
                // A close that no doubled tap is waiting for pays nothing.
                if (!p || !p->waitingForAdvert_) return;
                p->waitingForAdvert_ = false;
                p->spent_ = true;  // let go of in the next update, not inside its own hook
                p->collect(kAdvertMultiplier);
            });
            advert_->loadAd();
        }
    }
    refresh();
}

void LevelUpPanel::refresh() {
    // The reward follows the player's level, which a gain of several levels
    // raises after the pop-up has opened.
    PriceManager* p = prices.get();
    // Written when the amount differs, so the text is not set anew each frame.
    if (LocalizedTextNumber* n = rewardNumber.get(); n && p && rewardIndex >= 0)
        if (const std::int64_t coins = p->LevelUpCoins(rewardIndex); coins != n->value)
            n->SetNumber(coins);
    if (ui::Button* b = doubleButton.get())
        b->setInteractable(advert_ && advert_->isLoaded() && !waitingForAdvert_ &&
                           rewardIndex >= 0);
    if (ui::Button* b = collectButton.get()) b->setInteractable(!waitingForAdvert_);
}

void LevelUpPanel::dropAdvert() {
    if (!advert_) return;
    // Unhooked first, so tearing the advert down cannot start a collection.
    advert_->onAdClosed.remove(closedListener_);
    advert_->destroy();
    advert_.reset();
}

Component* LevelUpPanel::cloneInto(SceneObject& copy) const {
    // The advert, its flags and bound_ are not copied: the copy binds its own buttons in start and
    // loads its own advert.
    auto& made = copy.addComponent<LevelUpPanel>();
    copyPopUpTo(made);
    made.prices = prices;
    made.levelNumber = levelNumber;
    made.rewardNumber = rewardNumber;
    made.collectButton = collectButton;
    made.doubleButton = doubleButton;
    made.advertUnit = advertUnit;
    return &made;
}

// prices is left out, so a copy keeps using the original's manager.
void LevelUpPanel::remapClonedReferences(const CloneMap& map) {
    remapPopUp(map);
    levelNumber = map.remap(levelNumber);
    rewardNumber = map.remap(rewardNumber);
    collectButton = map.remap(collectButton);
    doubleButton = map.remap(doubleButton);
}

}  // namespace clay
