#include "platform/render/primitives.h"

#include <vector>

namespace clay {
namespace {

struct Builder {
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> triangles;

    // A face centred on c spanning c +- right +- up (half extents), facing cross(up, right).
    void face(Vec3 c, Vec3 right, Vec3 up, Vec2 uvScale) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const Vec3 n = glm::normalize(glm::cross(up, right));
        const Vec3 corners[4] = {c - right - up, c + right - up, c + right + up, c - right + up};
        const Vec2 uvs[4] = {{0, 0}, {uvScale.x, 0}, {uvScale.x, uvScale.y}, {0, uvScale.y}};
        for (int i = 0; i < 4; ++i) {
            vertices.push_back(corners[i]);
            normals.push_back(n);
            uv.push_back(uvs[i]);
        }
        // cross(b - a, c - a) = cross(up, right) for (p0, p3, p2) and (p0, p2, p1).
        for (std::uint32_t i : {0u, 3u, 2u, 0u, 2u, 1u}) triangles.push_back(base + i);
    }

    std::shared_ptr<Mesh> mesh(const char* name) {
        auto m = std::make_shared<Mesh>(name);
        m->setVertices(std::move(vertices));
        m->setNormals(std::move(normals));
        m->setUV(std::move(uv));
        m->setTriangles(std::move(triangles));
        return m;
    }
};

}  // namespace

std::shared_ptr<Mesh> buildBox(Vec3 size, Vec3 centre) {
    const Vec3 h = size * 0.5f;
    const Vec3 x{h.x, 0, 0}, y{0, h.y, 0}, z{0, 0, h.z};
    Builder b;
    b.face(centre - z, x, y, Vec2(1.0f));   // front (-Z), seen from a camera looking along +Z
    b.face(centre + z, -x, y, Vec2(1.0f));  // back
    b.face(centre + x, z, y, Vec2(1.0f));   // right
    b.face(centre - x, -z, y, Vec2(1.0f));  // left
    b.face(centre + y, x, z, Vec2(1.0f));   // top
    b.face(centre - y, x, -z, Vec2(1.0f));  // bottom
    return b.mesh("Box");
}

std::shared_ptr<Mesh> buildPlane(float width, float depth, Vec2 uvRepeat) {
    Builder b;
    b.face(Vec3(0.0f), {width * 0.5f, 0, 0}, {0, 0, depth * 0.5f}, uvRepeat);
    return b.mesh("Plane");
}

}  // namespace clay
