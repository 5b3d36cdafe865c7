#include "ui/element_button.h"

#include "platform/runtime/scene_object.h"

namespace clay {

void ElementButton::HighlightButton(bool isHighlighted) {
    if (highlight) highlight->setActive(isHighlighted);
}

}  // namespace clay
