#include "app/app_manager.h"

#include "platform/store/preference_store.h"

namespace clay {

void AppManager::checkIfInterstitialInShouldShow() {
    if (remoteSettingsInterstitialInOffset < 0) return;
    PreferenceStore& store = PreferenceStore::shared();
    // The counter is created with 1 when the game starts; an absent one counts as that.
    const int count = store.getInt(kInterstitialOffsetKey, 1);
    if (count < remoteSettingsInterstitialInOffset) {
        store.setInt(kInterstitialOffsetKey, count + 1);
        store.persist();
        return;
    }
    store.setInt(kInterstitialOffsetKey, 1);
    store.persist();
    showInterstitialAd();
}

void AppManager::showInterstitialAd() {}

}  // namespace clay
