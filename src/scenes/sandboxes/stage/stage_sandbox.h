// The stage sandbox's controls: on-screen buttons along the bottom and typed
// keys switch the studio between the game's modes the way the flow controller
// will, so each can be looked at with the real pot on the wheel.
//   m main menu        w workshop (throwing)   f firing, then painting
//   p painting         c camera (a catalogue backdrop behind the pot)
//   l library          a auction               b next catalogue backdrop
//   s next preset shape
//   i interface on/off
// The top line names the mode.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/runtime/component.h"
#include "scenes/game/stage/stage.h"

namespace clay {
namespace ui {
class Text;
}

namespace scenes {

class StageSandbox : public Component {
public:
    Stage stage;
    ui::Text* status = nullptr;
    SceneObject* interface = nullptr;

    void MainMenu();
    void Workshop();
    void Fire();
    void Paint();
    void Photograph();
    void Library();
    void Auction();
    void NextBackdrop();
    void NextShape();
    void ToggleInterface();

protected:
    void start() override;
    void update() override;

private:
    void onKey(char key);
    Sequence Firing();
    Texture* backdrop(int index) const;
    void show(std::string mode);

    SequenceHandle firing_;
    int backdrop_ = 0;
    int shape_ = -1;
    SequenceHandle morph_;
    std::string mode_;
};

}  // namespace scenes
}  // namespace clay
