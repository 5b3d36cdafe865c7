/*
 * Finds the nearest collider along a ray by walking the scene tree from each root. The ray is
 * taken into each object's local space for the test, and the hit is turned back into a world
 * position, normal and distance. One best hit is passed through the whole walk.
 */
#include "platform/render/physics.h"

#include <cmath>

#include "platform/render/collider.h"
#include "platform/runtime/runtime.h"

namespace clay::physics {
namespace {
void testObject(SceneObject& object, const Ray& ray, float maxDistance,
                std::optional<RaycastHit>& best) {
    // An inactive object ends the walk for its children as well.
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->isActiveAndEnabled()) continue;
        const Transform& t = object.transform();
        const Mat4 toLocal = t.worldToLocalMatrix();
        // The local ray keeps the world ray's parameter: t in local space is t in the world.
        const Ray local{Vec3(toLocal * Vec4(ray.origin, 1.0f)),
                        Vec3(toLocal * Vec4(ray.direction, 0.0f))};
        const auto hit = collider->raycastLocal(local);
        if (!hit) continue;
        // The parameter counts lengths of the direction, which need not be a unit vector: t = 3
        // with a direction of length 2 is 6 units away.
        const float distance = hit->t * glm::length(ray.direction);
        // Of two hits at the same distance, the one found first stays.
        if (distance > maxDistance || (best && distance >= best->distance)) continue;
        // Normals go to the world by the inverse transpose, which is toLocal transposed.
        Vec3 normal = Vec3(glm::transpose(toLocal) * Vec4(hit->normal, 0.0f));
        const float length = glm::length(normal);
        normal = length > 0.0f ? normal / length : kUp;
        best = RaycastHit{ray.origin + ray.direction * hit->t, normal, distance,
                          const_cast<Collider*>(collider), &object};
    }
    for (int i = 0; i < object.childCount(); ++i)
        if (SceneObject* child = object.child(i)) testObject(*child, ray, maxDistance, best);
}
}  // namespace

std::optional<RaycastHit> raycast(Runtime& runtime, const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> best;
    // A ray without a direction hits nothing.
    if (glm::length(ray.direction) < 1e-12f) return best;
    for (SceneObject* root : runtime.roots()) testObject(*root, ray, maxDistance, best);
    return best;
}

std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) {
    Runtime* runtime = Runtime::current();
    if (!runtime) return std::nullopt;
    return raycast(*runtime, ray, maxDistance);
}

}  // namespace clay::physics
