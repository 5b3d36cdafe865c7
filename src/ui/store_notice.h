// The game's word to the player when progress cannot be kept: a pop-up with
// one sentence, in the player's language, and an OK button. The platform's
// store says why (PreferenceStore::writeProblem): a full disk, or a folder
// that cannot be written. Who failed to save calls Tell:
//   a pot     "Your pot could not be saved: the disk is full. ..." (the pot
//             stays on the wheel; nothing of it is in the library)
//   a sale    "The sale could not be saved: ..." (the pot stays in the
//             library, unpaid)
//   coins     "Your coins could not be saved: ..." (they stay in the container)
// and, at the start of a run whose store can be read but not written (or
// not even read), the notice says so once: the pots and coins are there, and
// progress will not be kept this time.
//
// One per scene, reached through `instance` (cleared when it goes); without
// one, Tell only logs. The scene builder sets popUp and text (the Text's
// LocalizedText shows the chosen key).
#pragma once

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"
#include "platform/store/preference_store.h"

namespace clay {

class LocalizedText;
class PopUpAnimation;

class StoreNotice : public Component {
public:
    enum class What { Pot, Sale, Coins };
    static StoreNotice* instance;

    Handle<PopUpAnimation> popUp;  // scene-set
    Handle<LocalizedText> text;    // scene-set

    // Tells the player that `what` could not be saved, and why.
    static void Tell(What what);
    // Shows the sentence of this localization key.
    void Show(const std::string& key);

    // The sentences, which are also their localization keys.
    static std::string KeyFor(What what, PreferenceStore::WriteProblem problem);
    // At a start: none ("") when the store can be written.
    static std::string StartKey(const PreferenceStore& store);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

}  // namespace clay
