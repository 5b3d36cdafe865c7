#include "app/android_back_button.h"

#include "economy/stored_record.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/back_taker.h"
#include "platform/ui/button.h"

namespace clay {

AndroidBackButton* AndroidBackButton::Instance = nullptr;

void AndroidBackButton::start() {
    Instance = this;
}

void AndroidBackButton::onDestroy() {
    // An older component that goes after a newer one has started must not clear the newer one's
    // entry.
    if (Instance == this) Instance = nullptr;
}

void AndroidBackButton::update() {
    // A press that an advert, a pop-up or a question on top took is theirs alone.
    if (Input::getKeyUp(KeyCode::Escape) && !ui::BackTaker::tookBackThisFrame())
        CallCurrentBackButton();
}

void AndroidBackButton::SetCurrentBackButton(int i) {
    currentStartIndex = (i >= 0 && i < static_cast<int>(CurrentWindows.size())) ? i : 0;
}

void AndroidBackButton::SetCurrentBackButton(const std::string& i) {
    for (size_t k = 0; k < CurrentWindows.size(); ++k) {
        // The first match wins, so a later entry with the same name cannot be reached by name.
        if (CurrentWindows[k].Window == i) {
            currentStartIndex = static_cast<int>(k);
            return;
        }
    }
    if (stored::debugOn()) log::info("Window " + i + " was not found");
}

void AndroidBackButton::CallCurrentBackButton() {
    if (currentStartIndex < 0 || currentStartIndex >= static_cast<int>(CurrentWindows.size()))
        return;
    // The hook may change the table; it runs from its own copy.
    const Hook<> hook = CurrentWindows[static_cast<size_t>(currentStartIndex)].WindowEvent;
    hook.invoke();
}

void AndroidBackButton::InvokeButton(ui::Button* button) {
    if (button) button->onClick.invoke();
}

}  // namespace clay
