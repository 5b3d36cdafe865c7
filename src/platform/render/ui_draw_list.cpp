/*
 * Collects interface triangles into shared vertex and index arrays, cut into batches by texture
 * and clip. addQuad goes through addTriangles, which extends the last batch where it can. Only
 * that batch is considered, so submission order is kept.
 */
#include "platform/render/ui_draw_list.h"

#include "platform/render/texture.h"

namespace clay {
namespace {
bool sameClip(const UiClipRect& a, const UiClipRect& b) {
    // Two disabled clips are equal whatever their rectangles hold.
    return a.enabled == b.enabled &&
           (!a.enabled || (a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height));
}
}  // namespace

void UiDrawList::addTriangles(Texture* texture, const std::vector<UiVertex>& newVertices,
                              const std::vector<std::uint32_t>& newIndices,
                              const UiClipRect& clip) {
    if (newIndices.empty()) return;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    const auto first = static_cast<std::uint32_t>(indices.size());
    // Incoming indices count from the caller's own first vertex; with 8 vertices already stored,
    // index 2 becomes 10.
    for (auto i : newIndices) indices.push_back(base + i);
    const Handle<Texture> handle(texture);
    // Neighbouring draws with the same texture and clip share one batch.
    if (!batches.empty() && batches.back().texture == handle &&
        sameClip(batches.back().clip, clip) &&
        batches.back().firstIndex + batches.back().indexCount == first) {
        batches.back().indexCount += static_cast<std::uint32_t>(newIndices.size());
        return;
    }
    batches.push_back(UiBatch{handle, first, static_cast<std::uint32_t>(newIndices.size()), clip});
}

void UiDrawList::addQuad(Texture* texture, const Vec2 corners[4], const Vec2 uvs[4],
                         const Color& color, const UiClipRect& clip) {
    std::vector<UiVertex> quad(4);
    for (int i = 0; i < 4; ++i) quad[static_cast<size_t>(i)] = UiVertex{corners[i], uvs[i], color};
    // The two triangles share the diagonal from corner 0 to corner 2, so corners must be given in
    // order around the quad.
    addTriangles(texture, quad, {0, 1, 2, 0, 2, 3}, clip);
}

}  // namespace clay
