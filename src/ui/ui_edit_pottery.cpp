#include "ui/ui_edit_pottery.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/element_button.h"

namespace clay {

void UIEditPottery::showOnly(SceneObject* panel) {
    for (SceneObject* other : {deformingPanel, customizationPanel, savePotteryPanel, painCoins,
                               firingPanel, cameraPanel})
        if (other && other != panel) other->setActive(false);
    if (panel) panel->setActive(true);
}

void UIEditPottery::SetFiringBar(float fill) {
    if (firingFillBar) firingFillBar->fillAmount = fill;
}

void UIEditPottery::ResetCategoryButtons() {
    HighlightCategory(customizationBackgroundCategoryPanelHolder, 0);
    HighlightCategory(customizationCategoryPanelHolder, 0);
}

void UIEditPottery::HighlightCategory(SceneObject* holder, int i) {
    if (!holder) return;
    for (int j = 0; j < holder->childCount(); ++j) {
        SceneObject* tab = holder->child(j);
        if (SceneObject* label = tab->findChild("Text"))
            if (auto* text = label->getComponent<ui::Text>())
                text->color =
                    j == i ? Color{0.0f, 0.0f, 0.0f, 1.0f} : Color{0.5f, 0.5f, 0.5f, 1.0f};
        if (auto* button = tab->getComponent<ui::Button>()) button->setEnabled(j != i);
    }
}

void UIEditPottery::DisplayParts(const PartHolder&) {}
void UIEditPottery::DisplayColor(const std::vector<Color>&) {}
void UIEditPottery::DisplayPatterns(const TextureList&) {}
void UIEditPottery::DisplayBackground(const TextureList&) {}
void UIEditPottery::DisplayPresetPatterns(const PredefineShapesHolder&) {}

void UIEditPottery::HighLightSelectedButton(SceneObject* holder, int index) {
    if (!holder) return;
    for (int j = 0; j < holder->childCount(); ++j)
        if (ElementButton* button = holder->child(j)->getComponent<ElementButton>())
            button->HighlightButton(j == index);
}

}  // namespace clay
