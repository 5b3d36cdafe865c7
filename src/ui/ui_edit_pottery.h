// The editor screen's controller: the four sub-panels (shaping, decoration,
// firing, camera), the kiln's progress bar, the category tab rows and the
// marking of one element button of a strip.
//
// Here the strips of element buttons are not filled yet: the display
// operations take their lists and leave the strips as they are. Everything
// else does what the finished editor does, so the screen manager and the flow
// controller can already drive it.
//
// Scene-set references live as long as the scene; a missing one is skipped.
#pragma once

#include <vector>

#include "library/catalogue_holders.h"
#include "platform/core/color.h"
#include "platform/runtime/component.h"

namespace clay {

class SceneObject;

namespace ui {
class Image;
}

class UIEditPottery : public Component {
public:
    SceneObject* deformingPanel = nullptr;                    // scene-set
    SceneObject* customizationPanel = nullptr;                // scene-set
    SceneObject* firingPanel = nullptr;                       // scene-set
    SceneObject* cameraPanel = nullptr;                       // scene-set
    SceneObject* savePotteryPanel = nullptr;                  // scene-set: the save pop-up
    SceneObject* painCoins = nullptr;                         // scene-set: the editor's coin pop-up
    ui::Image* firingFillBar = nullptr;                       // scene-set
    SceneObject* customizationCategoryPanelHolder = nullptr;  // scene-set: pattern tabs
    SceneObject* customizationBackgroundCategoryPanelHolder = nullptr;  // scene-set

    // Each shows its own sub-panel and hides the other three, the save pop-up
    // and the coin pop-up.
    void OpenDeformationPanel() { showOnly(deformingPanel); }
    void OpenCustomizationPanel() { showOnly(customizationPanel); }
    void OpenFiringPanel() { showOnly(firingPanel); }
    void OpenCamerapanel() { showOnly(cameraPanel); }

    void SetFiringBar(float fill);
    // The first tab of the background row, then of the pattern row.
    void ResetCategoryButtons();
    // Tab i of a row reads black and cannot be tapped; the others read grey.
    static void HighlightCategory(SceneObject* holder, int i);

    void DisplayParts(const PartHolder& parts);
    void DisplayColor(const std::vector<Color>& colors);
    void DisplayPatterns(const TextureList& patterns);
    void DisplayBackground(const TextureList& backgrounds);
    void DisplayPresetPatterns(const PredefineShapesHolder& shapes);

    // For every child j of `holder`, its ElementButton shows its frame exactly
    // when j == index (an index outside the children marks none).
    static void HighLightSelectedButton(SceneObject* holder, int index);

private:
    void showOnly(SceneObject* panel);
};

}  // namespace clay
