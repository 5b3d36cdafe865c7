/*
 * Builds quads in a graphic's local space and turns them into draw list triangles. addQuad
 * appends, so several quads can share a mesh before emit applies the world matrix, colour and
 * clip. positions and uvs must stay equally long, since emit reads both with one index.
 */
#include "platform/ui/ui_mesh.h"

#include <algorithm>

namespace clay::ui {

void UiMesh::addQuad(const Rect& p, const Rect& uv) {
    if (p.width <= 0.0f || p.height <= 0.0f) return;
    const size_t v = positions.size(), i = indices.size();
    const auto base = static_cast<std::uint32_t>(v);
    positions.resize(v + 4);
    uvs.resize(v + 4);
    indices.resize(i + 6);
    const float x1 = p.x + p.width, y1 = p.y + p.height;
    const float u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    positions[v] = {p.x, p.y};
    positions[v + 1] = {x1, p.y};
    positions[v + 2] = {x1, y1};
    positions[v + 3] = {p.x, y1};
    uvs[v] = {uv.x, uv.y};
    uvs[v + 1] = {u1, uv.y};
    uvs[v + 2] = {u1, v1};
    uvs[v + 3] = {uv.x, v1};
    // Indices are offset by the vertices already present: a second quad starts at 4 and gets 4, 5,
    // 6 and 4, 6, 7.
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(i));
}

Rect UiMesh::bounds() const {
    if (positions.empty()) return Rect{};
    // Starting from a real position keeps the origin out of the bounds unless the mesh reaches it.
    Vec2 lo = positions.front(), hi = positions.front();
    for (const Vec2& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::fromMinMax(lo, hi);
}

void GraphicDraw::emit(Texture* texture, const UiMesh& mesh) const {
    if (mesh.empty()) return;
    // The buffer is borrowed from the caller and overwritten, so its storage can be reused between
    // draws.
    scratchVertices.resize(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec4 p = world * Vec4(mesh.positions[i], 0.0f, 1.0f);
        scratchVertices[i] = UiVertex{{p.x, p.y}, mesh.uvs[i], color};
    }
    list.addTriangles(texture, scratchVertices, mesh.indices, clip);
}

}  // namespace clay::ui
