// Geometry of one graphic in its own local space (interface units, relative
// to the pivot), before the walk moves it into game pixels. Graphics fill a
// UiMesh; GraphicDraw turns it into draw list triangles.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/rect_math.h"

namespace clay::ui {

struct UiMesh {
    std::vector<Vec2> positions;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;

    void clear() {
        positions.clear();
        uvs.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    // A quad over `position` with texture coordinates `uv`; nothing when it has no area.
    void addQuad(const Rect& position, const Rect& uv);
    // Bounds of all positions (empty mesh: a zero rect).
    Rect bounds() const;
};

// Everything a graphic needs to draw itself this frame.
struct GraphicDraw {
    UiDrawList& list;
    Mat4 world;   // local interface units to game pixels
    Rect rect;    // the graphic's rectangle in local space
    Vec2 pivot;   // of that rectangle
    Color color;  // final vertex colour: colour x tint x group alpha
    UiClipRect clip;
    float scaleFactor = 1.0f;  // pixels per interface unit of the canvas
    float referencePixelsPerUnit = 100.0f;
    UiMesh& scratch;
    std::vector<UiVertex>& scratchVertices;

    // Moves the mesh to game pixels and appends it (texture null: white).
    void emit(Texture* texture, const UiMesh& mesh) const;
};

}  // namespace clay::ui
