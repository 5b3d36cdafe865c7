// Hides every direct child of its object whenever the object is switched off,
// so a panel that is closed and opened again shows none of them until
// something shows them.
#pragma once

#include "platform/runtime/component.h"

namespace clay {

class DisableChildren : public Component {
protected:
    void onDisable() override;
};

}  // namespace clay
