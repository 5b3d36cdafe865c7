// The decoration of one element button in the editor's strips: a selection
// frame (`highlight`), a lock icon and a price label (the parent of
// CoinCostText). The lock and the price start hidden when the button wakes;
// UpdateVisuals with a price shows both, UnlockedItem(true) hides them again.
//
// The editor also keeps on the button what its tap needs: the button's place
// in the strip, the element's record and identifier, the element's cost record
// and the state the economy reported for it last. A copy of the button (the
// strips stamp buttons out of one template) takes the decorations' places in
// its own tree and none of the element's state: the editor fills that in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/catalogue_items.h"
#include "economy/cost_element.h"
#include "economy/price_manager.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

namespace ui {
class Text;
}

class ElementButton : public Component {
public:
    Handle<ui::Text> CoinCostText;  // scene-set: shows the price through its LocalizedTextNumber
    Handle<SceneObject> lockImage;  // scene-set
    Handle<SceneObject> highlight;  // scene-set: the selection frame

    // Kept by the editor for the tap.
    int index = -1;
    std::string identifier;
    std::shared_ptr<const Info> element;
    std::shared_ptr<CostElement> costElement;
    PriceManager::ElementState state = PriceManager::ElementState::Unlocked;

    // A price other than 0 shows the price label (in the language's digits)
    // and the lock; 0 leaves the decoration as it is.
    void UpdateVisuals(std::int64_t cost);
    // true hides the price label and the lock; false changes nothing. Also a
    // cost record's OnUnlocked callback.
    void UnlockedItem(bool unlocked);
    // Shows the frame exactly when `isHighlighted`.
    void HighlightButton(bool isHighlighted);

    // The price label: CoinCostText's parent (null without a price text).
    SceneObject* priceLabel() const;

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void awake() override;

private:
    void showLock(bool shown);
};

}  // namespace clay
