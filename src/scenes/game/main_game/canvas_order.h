// The drawing order of the game scene's interface canvases (higher over
// lower): the main-menu canvas with its pages, the edit canvas over it, the
// pop-ups that must outlive a hidden edit canvas (rate-us) over both, the
// notice that progress could not be kept over those, and the black fade
// overlay over everything of the game's own. The platform's house
// advertisements sort higher still.
#pragma once

namespace clay::scenes::canvas_order {
inline constexpr int kMainMenu = 10;
inline constexpr int kEdit = 20;
inline constexpr int kPopUps = 50;
inline constexpr int kNotice = 60;
inline constexpr int kFade = 1000;
}  // namespace clay::scenes::canvas_order
