// What the interface hands the renderer each frame: triangles in game pixels
// (origin bottom-left), each batch with one texture (none: plain white) and an
// optional clip rectangle. Batches are drawn in order over the 3D frame with
// alpha blending. The interface toolkit fills it; the renderer only draws it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/runtime/trackable.h"

namespace clay {

class Texture;

struct UiVertex {
    Vec2 position;  // game pixels, origin bottom-left
    Vec2 uv;
    Color color;
};

struct UiClipRect {
    float x = 0, y = 0, width = 0, height = 0;  // game pixels, origin bottom-left
    bool enabled = false;
};

struct UiBatch {
    Handle<Texture> texture;  // absent: white
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    UiClipRect clip;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiBatch> batches;

    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
    // Appends a quad (corners counter-clockwise from bottom-left) with the given UVs.
    void addQuad(Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], const Color& color,
                 const UiClipRect& clip = {});
    // Appends triangles sharing one texture and clip.
    void addTriangles(Texture* texture, const std::vector<UiVertex>& vertices,
                      const std::vector<std::uint32_t>& indices, const UiClipRect& clip = {});
};

}  // namespace clay
