/*
 * Gates the game scene behind one stored flag: at awake an earlier agreement loads the game at
 * once, otherwise the accept button writes the flag and then loads it.
 */
#include "app/gdpr_compliance.h"

#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_object.h"
#include "platform/services/link_opener.h"
#include "platform/store/preference_store.h"

namespace clay {

bool GDPRCompliance::hasAgreed() {
    const PreferenceStore& store = PreferenceStore::shared();
    return store.hasKey(kAgreedKey) && store.getInt(kAgreedKey, 0) == 1;
}

void GDPRCompliance::awake() {
    if (hasAgreed()) {
        leaving_ = true;
        object().runtime().loadScene(gameSceneName);
    }
}

void GDPRCompliance::acceptClicked() {
    if (leaving_) return;
    // Set before the save and the load, so a second tap does neither again; awake sets it too.
    leaving_ = true;
    PreferenceStore& store = PreferenceStore::shared();
    store.setInt(kAgreedKey, 1);
    store.persist();
    object().runtime().loadScene(gameSceneName);
}

std::string GDPRCompliance::termsAddress() const {
    std::string host = termsHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/" + kTermsDocument;
}

void GDPRCompliance::termsAndServiceClicked() {
    LinkOpener::open(termsAddress());
}

}  // namespace clay
