/*
 * Chooses a sentence about saving trouble and puts it in a pop-up. Tell combines what was being
 * saved with the store's current write problem, while start asks StartKey about the store as a
 * whole; both end in Show, which sets the text's key and opens the panel. The static instance, set
 * on waking, is how Tell finds the notice to use.
 */
#include "ui/store_notice.h"

#include "platform/core/log.h"
#include "ui/localized_text.h"
#include "ui/pop_up_animation.h"

namespace clay {

StoreNotice* StoreNotice::instance = nullptr;

// The returned sentence is itself the lookup key, so rewording one here also means re-keying its
// translations. Any problem other than DiskFull gets the folder wording.
std::string StoreNotice::KeyFor(What what, PreferenceStore::WriteProblem problem) {
    const bool full = problem == PreferenceStore::WriteProblem::DiskFull;
    switch (what) {
        case What::Pot:
            return full ? "Your pot could not be saved: the disk is full. It is still on the "
                          "wheel: make some room, then save it again."
                        : "Your pot could not be saved: the game's folder cannot be written. It "
                          "is still on the wheel.";
        case What::Sale:
            return full ? "The sale could not be saved: the disk is full. Your pot stays in the "
                          "library."
                        : "The sale could not be saved: the game's folder cannot be written. "
                          "Your pot stays in the library.";
        case What::Coins:
            return full ? "Your coins could not be saved: the disk is full. They stay in the "
                          "coin container."
                        : "Your coins could not be saved: the game's folder cannot be written. "
                          "They stay in the coin container.";
    }
    return {};
}

std::string StoreNotice::StartKey(const PreferenceStore& store) {
    // Checked first because a read-only store can still be read, so its message can say that the
    // pots and coins are here; the next case cannot promise that.
    if (store.readOnly()) {
        return store.writeProblem() == PreferenceStore::WriteProblem::DiskFull
                   ? "The disk is full: your pots and coins are all here, but progress will not "
                     "be kept this time."
                   : "The game's folder cannot be written: your pots and coins are all here, "
                     "but progress will not be kept this time.";
    }
    if (!store.backedByFile()) {
        return "The game's saves cannot be read this time: progress will not be kept.";
    }
    return {};
}

void StoreNotice::Tell(What what) {
    const std::string key = KeyFor(what, PreferenceStore::shared().writeProblem());
    if (!instance) {
        log::info("No notice to tell the player: " + key);
        return;
    }
    instance->Show(key);
}

void StoreNotice::Show(const std::string& key) {
    LocalizedText* sentence = text.get();
    PopUpAnimation* panel = popUp.get();
    if (!sentence || !panel) {
        log::warning("The store's notice has no pop-up to show \"" + key + "\" in");
        return;
    }
    sentence->key = key;
    // Called directly because a notice that is already on screen gets no new enabling to refresh
    // its text.
    sentence->LocalizeText();
    panel->OpenPanel();
}

void StoreNotice::awake() {
    instance = this;
}

void StoreNotice::start() {
    if (const std::string key = StartKey(PreferenceStore::shared()); !key.empty()) Show(key);
}

void StoreNotice::onDestroy() {
    // If another notice woke later it has replaced this one, and its pointer must survive.
    if (instance == this) instance = nullptr;
}

}  // namespace clay
