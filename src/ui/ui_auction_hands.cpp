/*
 * Moves a hand between its resting place and a hidden point by writing anchored positions. awake
 * records the resting place, which both the random offset and the slides are measured from, so it
 * has to run before them.
 */
#include "ui/ui_auction_hands.h"

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace clay {

void UIAuctionHands::awake() {
    if (auto* rect = getComponent<ui::RectTransform>()) initPosition = rect->anchoredPosition3D();
}

void UIAuctionHands::onEnable() {
    setPlace(initPosition + spreadAxis() * Random::range(range.x, range.y));
}

void UIAuctionHands::setPlace(const Vec3& p) {
    if (auto* rect = getComponent<ui::RectTransform>()) rect->setAnchoredPosition3D(p);
}

void UIAuctionHands::ShowHand() {
    setPlace(hiddenPoint());
    object().setActive(true);
    if (object().activeInHierarchy()) startSequence(Slide(hiddenPoint(), initPosition, false));
}

void UIAuctionHands::HideHand() {
    // A hand that is not showing is left as it is, with no slide.
    if (!object().activeInHierarchy()) return;
    startSequence(Slide(initPosition, hiddenPoint(), true));
}

Sequence UIAuctionHands::Slide(Vec3 from, Vec3 to, bool hideAtEnd) {
    float elapsed = 0.0f;
    bool done = false;
    while (!done) {
        elapsed += Time::deltaTime();
        co_await endOfFrame();
        // 25 frames of 0.02 s are the half second, though they sum a hair short of it.
        done = Time::reached(elapsed, kSlideTime);
        // After 0.25 s the ratio is 0.5, so the hand is 200 of its 400 units along.
        setPlace(done ? to : glm::mix(from, to, elapsed / kSlideTime));
    }
    if (hideAtEnd) object().setActive(false);
}

Component* UIAuctionHands::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<UIAuctionHands>();
    // initPosition is left out because awake reads it from the copy's own rect.
    made.range = range;
    made.onX = onX;
    made.flipMove = flipMove;
    return &made;
}

}  // namespace clay
