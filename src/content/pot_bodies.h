// The pot's bodies, the part meshes of the wheel (index = part id): surfaces
// of revolution from the bottom (y = 0) to the reference height 2.775285,
// each with an outer wall, a rounded rim and an inner wall down to an inner
// floor, so the pot reads as a vessel from any side.
//   0 the base body: a straight wall of radius 0.45 (the shape curve gives it
//     its form; the preset shapes and their icons assume this slim cylinder),
//     96 rings up the outer wall, 64 segments round; blend shape 0 ("lump")
//     turns it into an irregular lump of raw clay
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

// The opening shape curve of the main deformer: 15 keys evenly spaced at
// i / 15 (the presets of the catalogue have 15 keys too), all at the upper
// limit 1.25 with flat tangents: the tall fresh cylinder that a reset of the
// wheel also leaves, buried in the lump.
std::shared_ptr<KeyedCurve> initialShapeCurve();

}  // namespace clay::content
