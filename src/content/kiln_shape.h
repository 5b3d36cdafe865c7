// The kiln the pot is fired in, in world units (the pot's base on the workshop
// wheel at y = 1.25): an opaque brick front with an arched mouth a little in
// front of the pot, the glowing chamber wall behind it and a kiln shelf under
// the pot. The front's picture is drawn over its whole outer rectangle and
// laid on the front's mesh by position, so the two share these numbers.
#pragma once

namespace clay::content::kiln {

// The front: its outer rectangle and the mouth (straight sides from the sill
// up to the spring, then a half circle of the mouth's half-width).
inline constexpr float kFrontZ = -1.7f;
inline constexpr float kFrontLeft = -1.8f, kFrontRight = 1.8f;
inline constexpr float kFrontBottom = -0.45f, kFrontTop = 4.95f;
inline constexpr float kMouthHalfWidth = 0.92f;
inline constexpr float kMouthSill = 1.55f;
inline constexpr float kMouthSpring = 3.3f;
// The chamber wall behind the pot: a picture of this size, its middle at (0, kChamberY).
inline constexpr float kChamberZ = 1.6f;
inline constexpr float kChamberWidth = 4.4f, kChamberHeight = 5.0f;
inline constexpr float kChamberY = 2.3f;
// The shelf under the pot: its top where the pot stands.
inline constexpr float kShelfTop = 1.25f;

// The front's picture: 768 x 1152 pixels over its outer rectangle.
inline constexpr int kFrontPixelsWide = 768, kFrontPixelsHigh = 1152;

}  // namespace clay::content::kiln
