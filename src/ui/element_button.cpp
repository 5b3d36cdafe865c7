/*
 * Shows and hides an element button's decoration. The editor drives it through UpdateVisuals,
 * UnlockedItem and HighlightButton. The first two share showLock, which switches the price label
 * and the lock together, while the selection frame is independent of them. A missing scene
 * reference just skips its own part.
 */
#include "ui/element_button.h"

#include "platform/core/text_format.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/text.h"
#include "ui/localized_text.h"

namespace clay {

void ElementButton::awake() {
    showLock(false);
}

SceneObject* ElementButton::priceLabel() const {
    ui::Text* text = CoinCostText.get();
    return text ? text->object().parent() : nullptr;
}

void ElementButton::showLock(bool shown) {
    if (SceneObject* label = priceLabel()) label->setActive(shown);
    if (SceneObject* lock = lockImage.get()) lock->setActive(shown);
}

void ElementButton::UpdateVisuals(std::int64_t cost) {
    // Returns before showLock, so a price of 0 does not hide a lock that is already showing;
    // UnlockedItem(true) does that.
    if (cost == 0) return;
    showLock(true);
    ui::Text* text = CoinCostText.get();
    if (!text) return;
    // The number component keeps the cost and redraws it when the language changes; text written
    // directly would stay as it is.
    if (auto* number = text->getComponent<LocalizedTextNumber>())
        number->SetNumber(cost);
    else
        text->text = formatInt64(cost);
}

void ElementButton::UnlockedItem(bool unlocked) {
    if (unlocked) showLock(false);
}

void ElementButton::HighlightButton(bool isHighlighted) {
    if (SceneObject* frame = highlight.get()) frame->setActive(isHighlighted);
}

// --- cloning ------------------------------------------------------------------------

Component* ElementButton::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<ElementButton>();
    // These still point into the source's tree until remapClonedReferences runs.
    made.CoinCostText = CoinCostText;
    made.lockImage = lockImage;
    made.highlight = highlight;
    return &made;
}

void ElementButton::remapClonedReferences(const CloneMap& map) {
    CoinCostText = map.remap(CoinCostText);
    lockImage = map.remap(lockImage);
    highlight = map.remap(highlight);
}

}  // namespace clay
