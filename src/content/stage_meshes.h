// The studio's furniture as meshes, in the units of the pot (the pot is
// 2.775285 units tall at its reference height and 0.8 in radius):
//   the potter's wheel, in the stand's space with the top of the wheel head at
//   y = 0 and the floor kWheelFloorDepth below it: the head's top (a disc with
//   top-down UVs, u along +X and v along +Z over the disc's square), its iron
//   rim, the splash pan round it, the shaft, the cabinet, four feet, a knob and
//   the foot pedal;
//   the auction's glass case: a bell jar standing on y = 0 and the ring it
//   stands in (u once round, v up the glass);
//   a flat disc facing up with top-down UVs (the main menu's pool of light);
//   the kiln's brick front in world units (kiln_shape.h): a flat wall in the
//   XY plane with the arched mouth cut out, UVs over its outer rectangle.
#pragma once

#include <memory>

#include "platform/render/mesh.h"

namespace clay::content {

inline constexpr float kWheelHeadRadius = 1.15f;
inline constexpr float kWheelFloorDepth = 1.25f;
inline constexpr float kBellJarRadius = 0.7f;
inline constexpr float kBellJarHeight = 1.95f;

std::shared_ptr<Mesh> buildDisc(float radius, int segments = 64);
std::shared_ptr<Mesh> buildWheelHeadRim();
std::shared_ptr<Mesh> buildSplashPan();
std::shared_ptr<Mesh> buildWheelShaft();
std::shared_ptr<Mesh> buildWheelCabinet();
// The four feet as one mesh, under the cabinet's corners.
std::shared_ptr<Mesh> buildWheelFeet();
std::shared_ptr<Mesh> buildWheelKnob();
std::shared_ptr<Mesh> buildWheelPedal();

std::shared_ptr<Mesh> buildBellJar();
std::shared_ptr<Mesh> buildBellJarRing();

std::shared_ptr<Mesh> buildKilnFront();

}  // namespace clay::content
