#include "platform/ui/ui_mesh.h"

#include <algorithm>

namespace clay::ui {

void UiMesh::addQuad(const Rect& p, const Rect& uv) {
    if (p.width <= 0.0f || p.height <= 0.0f) return;
    const auto base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), {{p.x, p.y}, {p.x + p.width, p.y}, {p.x + p.width, p.y + p.height}, {p.x, p.y + p.height}});
    uvs.insert(uvs.end(), {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Rect UiMesh::bounds() const {
    if (positions.empty()) return Rect{};
    Vec2 lo = positions.front(), hi = positions.front();
    for (const Vec2& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::fromMinMax(lo, hi);
}

void GraphicDraw::emit(Texture* texture, const UiMesh& mesh) const {
    if (mesh.empty()) return;
    scratchVertices.resize(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec4 p = world * Vec4(mesh.positions[i], 0.0f, 1.0f);
        scratchVertices[i] = UiVertex{{p.x, p.y}, mesh.uvs[i], color};
    }
    list.addTriangles(texture, scratchVertices, mesh.indices, clip);
}

}  // namespace clay::ui
