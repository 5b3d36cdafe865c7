#include "ui/ui_edit_pottery.h"

#include "platform/runtime/scene_object.h"
#include "ui/element_button.h"

namespace clay {

void UIEditPottery::HighLightSelectedButton(SceneObject* holder, int index) {
    if (!holder) return;
    for (int j = 0; j < holder->childCount(); ++j)
        if (ElementButton* button = holder->child(j)->getComponent<ElementButton>())
            button->HighlightButton(j == index);
}

}  // namespace clay
