#include "platform/ui/button.h"

namespace clay::ui {

void Button::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke();
}

}  // namespace clay::ui
