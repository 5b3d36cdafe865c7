// A group of tab buttons (UIButtonSwitchImages) of which at most one shows
// its selected picture. `i` is the index last passed to SetHighlighted (-1, or
// any index outside the list, when no tab is open); other parts of the game
// read it to learn which tab of the editor's bar is open (2 is the parts tab,
// see editor_categories.h). Enabling the group shows every button deselected
// and keeps `i`.
#pragma once

#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

class UIButtonSwitchImages;

class UIButtonSwitchHolder : public Component {
public:
    bool deselectOnStart = true;
    std::vector<Handle<UIButtonSwitchImages>> buttonSwitchImages;  // scene-set, in index order
    int i = -1;

    // `button` is selected, every other button of the list deselected (null: all deselected).
    void OnButtonClick(UIButtonSwitchImages* button);
    // i = index; the button at index is selected when there is one, else every button is
    // deselected.
    void SetHighlighted(int index);

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void start() override;
    void onEnable() override;
};

}  // namespace clay
