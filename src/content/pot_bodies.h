// The pot's bodies, the part meshes of the wheel (index = part id): surfaces
// of revolution from the bottom (y = 0) to the reference height 2.775285,
// each with an outer wall, a rounded rim and an inner wall down to an inner
// floor, so the pot reads as a vessel from any side.
//   0 the base body: a straight wall of radius 0.45 (the shape curve gives it
//     its form; the preset shapes and their icons assume this slim cylinder),
//     96 rings up the outer wall, 64 segments round; blend shape 0 ("lump")
//     turns the fresh pot (below) into an uneven mound of raw clay
//   1 a body on a narrower foot ring
//   2 a body with a rolled lip
//   3 a body with two handles (tubes that follow the wall as it is shaped)
// UVs: u once round the pot; v = height / 3.6, so one row of the painter's
// layers is one ring at one height and row 0 is the bottom of the paintable
// range (the painter maps 3.6 mesh units onto a layer; the pot's base must sit
// at the world height that the painter's touch offset names, see the wheel scene).
#pragma once

#include <memory>
#include <vector>

#include "platform/core/keyed_curve.h"
#include "platform/render/mesh.h"

namespace clay::content {

constexpr float kPotReferenceHeight = 2.775285f;
constexpr float kPotRadius = 0.45f;
constexpr float kPaintLayerMeshHeight = 3.6f;
constexpr int kPotSegments = 64;

std::shared_ptr<Mesh> buildBaseBody();
std::shared_ptr<Mesh> buildFootRingBody();
std::shared_ptr<Mesh> buildRolledLipBody();
std::shared_ptr<Mesh> buildHandledBody();
// The four bodies in part order.
std::vector<std::shared_ptr<Mesh>> buildPotBodies();

// The fresh pot a new lump of clay hides: the opening shape curve of the
// main deformer (15 keys at i / 15, like the presets) and the height factor
// it stands at. A low rounded pot, about the size of the lump, with room to
// be pulled out and pushed in everywhere and to be raised or lowered within
// the wheel's height limits (0.1..0.5): wearing the lump away smooths the
// clay instead of growing it. The wheel's reset returns to this pot.
inline constexpr float kFreshHeightFactor = 0.27f;
std::vector<float> freshShapeValues();
std::shared_ptr<KeyedCurve> initialShapeCurve();

// The lump is authored over the fresh pot, not over the bare body: its offsets
// lead from the fresh pot's wall to the mound, so at full weight the mound
// shows as drawn, and every outer-wall vertex keeps its height, so a finger
// on the mound moves the shape key at the height it touches. The mound's top
// is the body's top: at any height factor the lump and the pot under it are
// equally tall.

}  // namespace clay::content
