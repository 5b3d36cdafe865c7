/*
 * Moves an experience bar between two snapshots, the state on show and the state it is heading
 * for. InitExp sets both at once, while AddExp sets the target and the two ends of a linear run
 * that update then advances frame by frame. The texts are built from shown_ alone, so it has to be
 * assigned before LocalizeText is called.
 */
#include "ui/ui_exp_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/time.h"
#include "platform/runtime/clone.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/localization_manager.h"

namespace clay {

namespace {
// NaN is tested first because std::clamp would hand it back unchanged.
float share(float ratio) {
    return std::isnan(ratio) ? 0.0f : std::clamp(ratio, 0.0f, 1.0f);
}
}  // namespace

void UIExpBar::InitExp(const ExpBarInfo& info) {
    shown_ = info;
    target_ = info;
    ratio_ = share(info.expRatio);
    moving_ = false;
    applyFill();
    LocalizeText();
}

void UIExpBar::AddExp(const ExpBarInfo& info) {
    if (info.level < shown_.level) {
        InitExp(info);
        return;
    }
    target_ = info;
    // Starting from the ratio on display lets a gain that arrives in mid-run carry on without a
    // jump.
    from_ = ratio_;
    elapsed_ = 0.0f;
    moving_ = true;
    if (info.level > shown_.level) {
        to_ = 1.0f;  // the end of the old level first
    } else {
        to_ = share(info.expRatio);
        shown_ = info;
        LocalizeText();
    }
}

void UIExpBar::update() {
    if (!moving_) return;
    elapsed_ += Time::deltaTime();
    // With lerpSpeed 0.25 and 0.1 s elapsed k is 0.4, so a run from 0.2 to 0.7 stands at 0.4. A
    // lerpSpeed of zero or less ends the run in one frame and avoids the division.
    const float k = lerpSpeed > 0.0f ? std::min(1.0f, elapsed_ / lerpSpeed) : 1.0f;
    ratio_ = from_ + (to_ - from_) * k;
    if (k >= 1.0f) {
        if (target_.level > shown_.level) {
            // The old level is full: the new one starts empty.
            shown_ = target_;
            LocalizeText();
            ratio_ = 0.0f;
            from_ = 0.0f;
            to_ = share(target_.expRatio);
            // moving_ stays true for the second run; the levels now match, so its end stops the
            // motion.
            elapsed_ = 0.0f;
        } else {
            moving_ = false;
        }
    }
    applyFill();
}

void UIExpBar::applyFill() {
    if (ui::Image* image = fill.get()) image->fillAmount = ratio_;
}

void UIExpBar::LocalizeText() {
    LocalizationManager* manager = LocalizationManager::instance;
    const auto number = [manager](long long n) {
        const std::string digits = std::to_string(n);
        return manager ? manager->ConvertNumber(digits) : digits;
    };
    // The texts are drawn in the order given: right to left, what is read
    // first stands at the right.
    const bool rightToLeft = manager && manager->IsRightToLeft();
    // For 40 and 150 this gives "40 / 150", or "150 / 40" right to left.
    const auto line = [rightToLeft](const std::string& first, const std::string& second,
                                    const char* between) {
        return rightToLeft ? second + between + first : first + between + second;
    };
    if (ui::Text* text = levelText.get()) {
        const std::string word = manager ? manager->GetLocalizedValue("Level") : "Level";
        text->text = line(word, number(shown_.level), " ");
    }
    if (ui::Text* text = expText.get())
        text->text = line(number(shown_.leftExp), number(shown_.targetExp), " / ");
}

// The numbers and the motion are not copied, so the clone starts from the defaults.
Component* UIExpBar::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<UIExpBar>();
    made.fill = fill;
    made.levelText = levelText;
    made.expText = expText;
    made.lerpSpeed = lerpSpeed;
    return &made;
}

void UIExpBar::remapClonedReferences(const CloneMap& map) {
    fill = map.remap(fill);
    levelText = map.remap(levelText);
    expText = map.remap(expText);
}

}  // namespace clay
