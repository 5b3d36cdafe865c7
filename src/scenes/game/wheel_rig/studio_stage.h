// The wheel rig staged on its own, without the studio of "Main Game", as the
// editor and auction sandboxes show it: the camera framing the pot between the
// interface at the screen's edges (Framing), a backdrop square behind the
// wheel, and the flow controller's press curve for every button's feedback.
#pragma once

namespace clay {
class Runtime;
class SpriteRenderer;
class Texture;
}  // namespace clay

namespace clay::scenes {

struct WheelRig;

struct StudioStage {
    SpriteRenderer* backdrop = nullptr;
};

enum class Framing {
    Editor,   // the pot in the upper middle: the editor's sheets take the lower third
    Auction,  // the pot in the middle, under the auction's header card
};

StudioStage stageTheWheel(Runtime& rt, const WheelRig& rig, Framing framing);
// Shows a backdrop picture behind the wheel: every picture fills the same square,
// 8.4 world units wide.
void showBackdrop(SpriteRenderer& backdrop, Texture& picture);

}  // namespace clay::scenes
