// What a renderer needs from a scene this frame: every live render component
// on an object active in hierarchy, gathered by one walk from the runtime's
// roots (depth first, children in order). Cameras come sorted by depth (ties
// keep walk order). The pointers stay valid for the frame: destruction is
// deferred to its end.
#pragma once

#include <vector>

namespace clay {

class Camera;
class Halo;
class Light;
class MeshRenderer;
class ParticleEmitter;
class Runtime;
class SpriteRenderer;

struct SceneContents {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> meshes;
    std::vector<SpriteRenderer*> sprites;
    std::vector<ParticleEmitter*> emitters;
    std::vector<Halo*> halos;

    static SceneContents gather(const Runtime& runtime);
};

}  // namespace clay
