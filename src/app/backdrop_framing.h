// Where a photograph's backdrop stands so that the photograph shows it as its
// thumbnail does: the camera at rest (its place and what it looks at, its
// vertical field of view and aspect) sees a cut of the screen (the whole
// screen, in which the photograph's cut lies) on the backdrop's plane; the
// picture is scaled, undistorted, until it just covers that cut above the
// floor (with a margin for the tilt drift), and centred on it. A square picture behind a portrait
// photograph then shows nearly its whole width and its whole height, the pot in front of its
// middle.
#pragma once

#include "platform/core/math.h"

namespace clay {

struct BackdropView {
    Vec3 eye{0.0f};             // the camera at rest
    Vec3 target{0.0f};          // what it looks at
    float fieldOfView = 60.0f;  // vertical, degrees
    float aspect = 1.0f;        // the screen's width by its height
    // The cut in normalised screen coordinates: left, bottom, right, top (-1..1).
    Vec4 cut{-1.0f, -1.0f, 1.0f, 1.0f};
    float planeZ = 0.0f;  // the backdrop's plane
    float floorY = 0.0f;  // nothing under it is seen on that plane
    float margin = 0.0f;  // world units round the cut (not under it where the floor ends it)
};

struct BackdropPlacement {
    Vec3 centre{0.0f};   // where the picture's middle goes
    float scale = 1.0f;  // times its own size
    Vec2 covered{0.0f};  // the world rectangle it has to cover (width, height)
};

// `pictureSize` is the picture's size in world units at scale 1. A view that
// cannot see the plane (it looks away, or it is degenerate) gives nothing:
// ok is false.
struct BackdropFit {
    bool ok = false;
    BackdropPlacement placement;
};
BackdropFit frameBackdrop(const BackdropView& view, Vec2 pictureSize);

}  // namespace clay
