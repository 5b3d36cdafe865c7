// UIExpBar: the player's level and experience, as the main menu shows them:
// "Level 3" (levelText), the level's share of experience as the fill of a bar
// (fill, a Filled picture) and "40 / 150" (expText), in the current
// language's words and digits.
//
// InitExp shows a state at once (the start-up's OnInitExp, and progress put
// back after a failed save). AddExp moves the bar to the new state with the
// motion of the editor's drawer: linear over lerpSpeed seconds, summed from
// frame times. Within a level the numbers change at once and the fill runs
// from where it stands; across a level-up the fill first runs to the end of
// the old level, then the new level shows and the fill runs from empty to the
// new share. Several levels in one gain make one such turn. The motion runs in
// `update`, so experience gained while the main menu is hidden (at the
// auction) moves the bar when the menu shows again. A state with a lower level
// than the one shown (progress put back) is shown at once. Shares outside 0 to
// 1, or not a number, are held to 0 to 1.
#pragma once

#include "economy/exp_bar_info.h"
#include "platform/runtime/trackable.h"
#include "ui/localized_text.h"

namespace clay {

namespace ui {
class Image;
class Text;
}  // namespace ui

class UIExpBar : public LanguageFollower {
public:
    Handle<ui::Image> fill;      // scene-set: its fillAmount is the share shown
    Handle<ui::Text> levelText;  // scene-set
    Handle<ui::Text> expText;    // scene-set
    float lerpSpeed = 0.25f;

    void InitExp(const ExpBarInfo& info);
    void AddExp(const ExpBarInfo& info);

    // What the bar shows now, and where it is heading.
    int shownLevel() const { return shown_.level; }
    float shownRatio() const { return ratio_; }
    const ExpBarInfo& target() const { return target_; }
    bool moving() const { return moving_; }

    void LocalizeText() override;
    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void update() override;

private:
    void applyFill();
    ExpBarInfo shown_;   // the numbers on show
    ExpBarInfo target_;  // where the bar is heading
    float ratio_ = 0.0f;
    float from_ = 0.0f;
    float to_ = 0.0f;
    float elapsed_ = 0.0f;
    bool moving_ = false;
};

}  // namespace clay
