/*
 * Sorts a scene's render components into typed lists in one recursive walk. gather() starts
 * gatherObject() at each root, which appends to the shared output; only the cameras are reordered
 * afterwards, the other lists stay in walk order.
 */
#include "platform/render/scene_contents.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/halo.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/runtime.h"

namespace clay {
namespace {
void gatherObject(const SceneObject& object, SceneContents& out) {
    // Returning here also skips the whole subtree below an inactive object.
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        auto* render = dynamic_cast<RenderComponent*>(component.get());
        if (!render || !render->isActiveAndEnabled()) continue;
        // The static_casts below are unchecked: renderKind() must match the real class, or the
        // pointer is invalid to use. There is no default case, so a new kind needs its own case
        // and list or it is dropped silently.
        switch (render->renderKind()) {
            case RenderKind::Camera:
                out.cameras.push_back(static_cast<Camera*>(render));
                break;
            case RenderKind::Light:
                out.lights.push_back(static_cast<Light*>(render));
                break;
            case RenderKind::Mesh:
                out.meshes.push_back(static_cast<MeshRenderer*>(render));
                break;
            case RenderKind::Sprite:
                out.sprites.push_back(static_cast<SpriteRenderer*>(render));
                break;
            case RenderKind::Particles:
                out.emitters.push_back(static_cast<ParticleEmitter*>(render));
                break;
            case RenderKind::Halo:
                out.halos.push_back(static_cast<Halo*>(render));
                break;
        }
    }
    for (int i = 0; i < object.childCount(); ++i)
        if (const SceneObject* child = object.child(i)) gatherObject(*child, out);
}
}  // namespace

SceneContents SceneContents::gather(const Runtime& runtime) {
    SceneContents out;
    for (const SceneObject* root : runtime.roots()) gatherObject(*root, out);
    // The sort must be stable to keep ties in walk order: depths 1, 0, 1 become 0, then the first
    // 1, then the second.
    std::stable_sort(out.cameras.begin(), out.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace clay
