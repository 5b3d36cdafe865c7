// Flat-faced meshes: a box and a floor plane, with outward normals, faces
// clockwise seen from outside (the world's winding) and UVs 0..1 across each
// face, u to the right and v up as seen from outside (on the top face, u
// along +X and v along +Z; on the bottom, v along -Z).
#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace clay {

// A box of the given size centred on `centre`: six faces of four vertices each.
std::shared_ptr<Mesh> buildBox(Vec3 size, Vec3 centre = Vec3(0.0f));
// An upward plane at y = 0, `width` along X and `depth` along Z, centred on the
// origin; the UVs run 0..uvRepeat over it (a repeating texture is laid that often).
std::shared_ptr<Mesh> buildPlane(float width, float depth, Vec2 uvRepeat = Vec2(1.0f));

}  // namespace clay
