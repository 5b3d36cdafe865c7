// CustomAnimation: slides a panel in from one side of the screen and back out.
// The panel's place when the scene starts is its open place (initPosition);
// the closed place (targetedPosition) lies `length` away towards `direction`,
// where length is percatage percent of the root canvas's height (Up, Down) or
// width (Right, Left) in world units (the canvas rectangle times the canvas's
// scale, so window pixels), or of the screen without a canvas. The panel moves
// in world positions, linearly over LerpTime seconds.
//
// Each request may carry a completion action. An opening runs its action once,
// the frame after the slide ends; a closing runs its action the frame after
// the slide ends and hides the panel, or, with dontDeactive, stays shown and
// runs the action again every frame. A panel shown at load without an open
// request slides closed and hides itself.
//
// Groups: the panels of WaitingPanels belong to this panel's group. A panel
// asked to open while another panel of the group is the group's current one
// (curruntAnimating) waits with its shown children hidden, every frame, until
// that panel is disabled; the disabled panel hands the group to the first of
// its WaitingPanels that wants to open, which then slides in.
//
// An `auto` panel opens whenever it is enabled, which on the first enabling is
// before start: the closed place is therefore worked out at early
// initialisation too, and start keeps the places of an open already asked for.
// A panel hidden at load has not woken when it is first asked to open: it takes
// its places then, before the request moves it.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

enum class UIAnimationDirection { Up = 0, Down = 1, Right = 2, Left = 3 };

class CustomAnimation : public Component {
public:
    static constexpr float refRatio = 100.0f;

    std::vector<Handle<CustomAnimation>> WaitingPanels;
    UIAnimationDirection direction = UIAnimationDirection::Down;
    bool Opening = false;
    bool wantToOpen = false;
    bool Opened = false;
    float percatage = 10.0f;
    float length = 100.0f;
    float LerpTime = 0.25f;
    float currentTime = 0.0f;
    Vec3 targetedPosition{0.0f};
    Vec3 initPosition{0.0f};
    bool autoOpen = false;  // the table's `auto`, a C++ keyword
    std::function<void()> OnFinishedAnimating;
    bool forceOpened = false;
    bool forceClosed = false;
    bool dontDeactive = false;
    std::vector<Handle<SceneObject>> disabledChildren;
    Handle<CustomAnimation> curruntAnimating;

    virtual void PlayOpenAnimation(std::function<void()> onOpen);
    virtual void PlayOpenAnimation() { PlayOpenAnimation(nullptr); }
    virtual void PlayCloseAnimation(std::function<void()> onClosed);
    virtual void PlayCloseAnimation() { PlayCloseAnimation(nullptr); }

    void TriggerOpen();
    void SetCurrentOpened(CustomAnimation* animation) {
        curruntAnimating = Handle<CustomAnimation>(animation);
    }
    CustomAnimation* GetCurrentOpened() const { return curruntAnimating.get(); }
    void FixLength();

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    void takePlaces();
    Vec3 closedPlaceFrom(const Vec3& open) const;
    bool waitsForItsGroup() const;
    void runCompletion();
    bool placesTaken_ = false;
};

}  // namespace clay
