// Surfaces of revolution: a profile of (radius, height) points, bottom to top,
// turned about the Y axis. u runs once round (0 at +X, increasing towards +Z,
// so it reads left to right on the side facing a camera that looks along +Z);
// the seam has its own column of vertices so u reaches 1. v runs up the
// profile, either by height between vBottom and vTop or by length along it.
// Normals come from the profile's slope, so a profile that climbs the outside
// and comes back down the inside makes a wall with thickness. A profile that
// starts or ends at radius 0 closes itself. Faces point outward from the
// direction of travel (clockwise seen from outside, the world's convention).
#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace clay {

enum class LatheV { ByHeight, ByLength };

struct LatheOptions {
    int segments = 48;  // columns round the axis (at least 3)
    LatheV v = LatheV::ByHeight;
    // ByHeight: v = (y - vBottom) / (vTop - vBottom); equal values use the profile's own range.
    float vBottom = 0.0f;
    float vTop = 0.0f;
};

// Null (with a warning) for a profile of fewer than two points.
std::shared_ptr<Mesh> buildLathe(const std::vector<Vec2>& profile,
                                 const LatheOptions& options = {});

}  // namespace clay
