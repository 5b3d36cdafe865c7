// The editor sandbox's stand-in for the flow controller: it answers the
// editor's catalogue hooks the way the game's pot operations do (a part swaps
// the body, a preset morphs the pot, a colour or pattern becomes the brush, a
// background goes behind the pot) and moves between the editor's sub-panels:
// shaping with the preset shapes, the kiln (five seconds, the bar filling on
// the quintic ease), painting with the bar's parts, colours and patterns
// tabs, the camera with the backgrounds, and the save pop-up: both of its
// buttons save the pot to the library under the typed name, and the auction
// button then opens the auction sandbox, which sells the newest pot.
#pragma once

#include <cstdint>

#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"
#include "scenes/game/wheel_rig/wheel_rig.h"

namespace clay {
class PopUpAnimation;
class SpriteRenderer;
class UIBarAnimationhelper;
class UIBarAnimator;
class UIEditPottery;
class LocalizedTextNumber;
struct Info;
struct TextureList;
namespace ui {
class InputField;
}

namespace scenes {

class EditorSandbox : public Component {
public:
    WheelRig rig;
    UIEditPottery* editor = nullptr;
    UIBarAnimator* bar = nullptr;
    UIBarAnimationhelper* barHelper = nullptr;
    PopUpAnimation* savePopUp = nullptr;
    SpriteRenderer* backdrop = nullptr;
    LocalizedTextNumber* price = nullptr;  // the estimated price in the coin pop-up
    SceneObject* painCoins = nullptr;
    ui::InputField* nameField = nullptr;  // the save pop-up's name

    // Panels, as the screen manager and the flow controller switch them.
    void Shaping();
    void Fire();
    void Painting();
    void OpenCamera();
    void TakePhoto();
    void SaveAndStartAgain();
    void SellAtAuction();
    void ResetPot();
    // The bar's tab for display category i (0 parts, 1 colours, 2 patterns) was chosen.
    void DelayDisplay(int i);

protected:
    void start() override;
    void update() override;

private:
    Sequence FiringPottery();
    Sequence Display(int i);
    void wireHooks();
    // Saves the pot on the wheel to the library under the typed name.
    bool SaveToLibrary();
    void SetPart(const Info& item);
    void SetPredefineShap(const Info& item);
    void SetColor(const Info& item);
    void SetPattern(const Info& item);
    void SetBackground(const Info& item);
    SequenceHandle morph_;
    SequenceHandle firing_;
};

}  // namespace scenes
}  // namespace clay
