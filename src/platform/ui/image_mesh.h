// The shapes an Image draws, as free functions over local rectangles so they
// can be checked without a scene. Texture coordinates have v = 0 at the
// bottom, like Texture rows.
#pragma once

#include "platform/ui/ui_mesh.h"

namespace clay::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Fill origins: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
// Radial360 0 = bottom, 1 = right, 2 = top, 3 = left.
enum FillOrigin { kOriginLeft = 0, kOriginRight = 1, kOriginBottom = 0, kOriginTop = 1 };

void simpleMesh(UiMesh& out, const Rect& rect, const Rect& uv);
// Nine slices: `border` (left, bottom, right, top) in interface units,
// shrunk in proportion when the rectangle is smaller than two borders;
// innerUv is the part of the picture inside the borders.
void slicedMesh(UiMesh& out, const Rect& rect, const Rect& outerUv, const Rect& innerUv,
                Vec4 border, bool fillCenter);
// The part `amount` (0 to 1) of the rectangle, growing from `origin`; the
// radial fill sweeps round the centre, clockwise or not.
void filledMesh(UiMesh& out, const Rect& rect, const Rect& uv, FillMethod method, int origin,
                float amount, bool clockwise);
// The largest rectangle of the picture's proportions inside `rect`, placed by the pivot.
Rect preserveAspectRect(const Rect& rect, Vec2 pictureSize, Vec2 pivot);

}  // namespace clay::ui
