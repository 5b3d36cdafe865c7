// The stage around the pot for each mode: the backdrop picture behind the pot
// with its size and place, the floor and the pot's stand, the auction glass,
// the main-menu and kiln effects, the texture of the pot holder and the
// wheel's speed. Each operation sets what its mode needs and leaves the rest
// as the last one left it; the flow controller calls them (the last call wins).
//
// "Holder texture k" puts texturesHolder[k] ([0] throwing, [1] painting,
// [2] photographing, [3] library) on potteryHolder as its main texture. The
// stand's parent node carries the stand and the pot: it is moved (and, for
// the auction's glass case, scaled) per mode.
//
// Scene-set references live as long as the scene; a missing one is skipped.
// Authored data that cannot serve (a holder list without the asked entry, a
// background texture that is gone) warns and changes nothing.
//
// A photograph's backdrop (Setbackround) is framed for the camera at rest
// (camera, at CameraLocations' location 0, looking at cameraLookAt) so that
// the screen (and so the photograph cut from it) shows the picture as its
// thumbnail does (backdrop_framing.h); it follows the screen's aspect while
// it is shown.
// Without those three it takes the fixed place and scale below. The kiln
// (scene-set) shows only while firing, from SetFiringEnvironment to
// SetMainMenuEnvironement, and the pot's stand hides meanwhile.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace clay {

class Camera;
class CameraLocations;
class Light;
class Material;
class ParticleEmitter;
class Rotate;
class SceneObject;
class SpriteRenderer;

class EnvironmentControl : public Component {
public:
    static constexpr int kHolderThrowing = 0;
    static constexpr int kHolderPainting = 1;
    static constexpr int kHolderPhotographing = 2;
    static constexpr int kHolderLibrary = 3;

    ParticleEmitter* fireParticle = nullptr;
    ParticleEmitter* mainMenuParticle = nullptr;
    Light* firstLight = nullptr;
    Light* secondLight = nullptr;
    SpriteRenderer* background = nullptr;
    Sprite mainMenubackground;
    Sprite auctionBackground;
    Sprite editbackground;
    Rotate* rotatingPottery = nullptr;
    CameraLocations* cameraMovement = nullptr;
    std::shared_ptr<Material> potteryHolder;
    std::vector<Handle<Texture>> texturesHolder;
    SceneObject* groundForPottery = nullptr;
    SceneObject* auctionGlass = nullptr;
    SceneObject* mainMenuEffects = nullptr;
    SceneObject* ground = nullptr;
    Camera* camera = nullptr;
    SceneObject* cameraLookAt = nullptr;
    SceneObject* kiln = nullptr;
    // World units the framed backdrop reaches past the screen's edges: the
    // tilt drift moves the camera a little.
    static constexpr float kBackdropMargin = 0.3f;
    static constexpr float kBackdropPlaneZ = 2.0f;

    void OpenMainMenu();
    void OpenLibrary();
    void OpenEditMode();
    void OpenAuction();
    // Shows `bg` whole as the backdrop, pivot at its centre, framed for the
    // photograph (above); unframed, scaled by (1024 / width, 1024 / height, 1).
    void Setbackround(Texture* bg);
    void SetFiringEnvironment();
    void SetMainMenuEnvironement();
    void SetPotteryHolderDeforming() { setHolderTexture(kHolderThrowing); }
    void SetPotteryHolderPainting() { setHolderTexture(kHolderPainting); }
    void SetPotteryHolderDiplaying() { setHolderTexture(kHolderPhotographing); }

    // The node that carries the stand (and the pot); null without a stand or parent.
    SceneObject* standParent() const;

protected:
    void awake() override;
    void lateUpdate() override;

private:
    void setHolderTexture(int k);
    void setBackdropPicture(const Sprite& picture);
    void placeBackdrop(float uniformScale, Vec3 worldPosition);
    void placeStand(std::optional<float> uniformScale, Vec3 worldPosition);
    bool framePhotographBackdrop();

    bool kilnLit_ = false;
    bool framed_ = false;  // the backdrop shown is a photograph's, framed each frame
};

}  // namespace clay
