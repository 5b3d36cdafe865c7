// The wheel sandbox's player controls: on-screen buttons along the bottom and
// typed keys drive the pot the way the game's screens will.
//   n new pot (reset, then throwing)    r reset the pot as it is
//   t back to throwing                   f fire it, then painting
//   p painting again (layers kept)       1..8 morph to a preset shape
//   h next part mesh                     c next colour   g next pattern
//   e eraser                             u undo          s turn by hand on/off
// Dragging the pot's wall shapes it while throwing; in painting a finger on the
// pot paints the band under it. The top line tells the mode and the coins the
// work is worth.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/runtime/component.h"
#include "scenes/game/wheel_rig/wheel_rig.h"

namespace clay {
namespace ui {
class Text;
}

namespace scenes {

class WheelSandbox : public Component {
public:
    WheelRig rig;
    ui::Text* status = nullptr;

    void NewPot();
    void ResetPot();
    void Throw();
    void Fire();
    void Paint();
    void Preset(int index);
    void NextPreset() { Preset(preset_ + 1); }
    void NextPart();
    void NextColour();
    void NextPattern();
    void Eraser();
    void Undo();
    void ToggleTurning();

protected:
    void start() override;
    void update() override;

private:
    void onKey(char key);
    void showStatus();

    enum class Mode { Throwing, Painting, Turning };
    Mode mode_ = Mode::Throwing;
    Mode before_ = Mode::Throwing;  // the mode hand turning returns to
    int preset_ = -1, part_ = 0, colour_ = -1, pattern_ = -1;
    SequenceHandle morph_;
    std::string choice_;
};

}  // namespace scenes
}  // namespace clay
