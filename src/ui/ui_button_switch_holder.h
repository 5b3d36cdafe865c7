// A group of tab buttons of which at most one shows selected. `i` is the index
// last passed to SetHighlighted (-1 when no tab is open); other parts of the
// game read it to learn which tab of the editor's bar is open.
#pragma once

#include "platform/runtime/component.h"

namespace clay {

class UIButtonSwitchHolder : public Component {
public:
    int i = -1;
};

}  // namespace clay
