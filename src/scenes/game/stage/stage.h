// The 3D stage of "Main Game": the studio round the pot on the wheel, with an
// EnvironmentControl wired to all of it. Objects (roots unless told):
//   "Environment"      EnvironmentControl and StagePictures (owns the pictures)
//   "Ground"           the floor boards, at y = 0
//   "Backdrop"         the picture behind the pot (a world sprite)
//   "PotteryParent"    moved and scaled per mode; holds
//     "PotteryStand"   the potter's wheel (groundForPottery), the top of its
//                      head at the parent's origin, with "WheelHead" wearing
//                      the holder material
//     "Pottery"        the pot of the wheel rig, its base on the wheel head
//     "CameraLookAt"   what the camera keeps looking at
//     "KilnFire"       the fire particles (hidden until firing)
//   "AuctionGlass"     plinth and bell jar, shown at the auction
//   "Kiln"             the kiln's front, chamber wall and shelf, shown while firing
//   "MainMenuEffects"  a pool of light under the pot and rising sparkles
//   "AmbientDust"      dust in the light (mainMenuParticle)
//   "Lamp"             firstLight: a point light behind the pot with the "Halo"
//                      (off until firing, the kiln's glow)
//   "WindowLight"      secondLight: warm directional light from the front left
//   "CameraRig"        moved between the locations; holds "Main Camera" with
//                      the tilt drift
//   "CameraLocations"  CameraLocations, with "Location0".."Location3"
// plus the wheel rig's "Managers" (catalogue, economy, flow controller).
//
// Heights per mode follow from the environment: the pot's base stands at
// y = 0.9 in the main menu, 1.25 on the workshop wheel (the painter's touch
// offset is set to match) and 0.5 at the auction, scaled to 0.6 inside the jar.
#pragma once

#include <array>

#include "content/stage_textures.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "scenes/game/wheel_rig/wheel_rig.h"

namespace clay {

class AccelorometerCameraRotate;
class CameraLocations;
class EnvironmentControl;
class Halo;
class Light;
class ParticleEmitter;
class SpriteRenderer;

namespace scenes {

// Keeps the stage's pictures alive as long as the scene.
class StagePictures : public Component {
public:
    content::StageTextures textures;
};

namespace stage_layout {
// The camera rig's locations: 0 frames the pot on the wheel (main menu,
// workshop, library), 1 a closer look at the wheel, 2 a view from above,
// 3 the auction's glass case.
inline constexpr std::array<Vec3, 4> kCameraLocations = {
    Vec3{0.0f, 4.1f, -9.3f}, Vec3{0.0f, 3.4f, -7.0f}, Vec3{0.0f, 7.5f, -7.5f},
    Vec3{0.0f, 2.3f, -7.4f}};
inline constexpr Vec3 kLookAt{0.0f, 0.55f, 0.0f};  // in the pottery parent
inline constexpr float kFieldOfView = 30.0f;
inline constexpr float kTiltDrift = 1.2f;  // squareSize
inline constexpr float kWorkshopBaseHeight = 1.25f;
// The authored backdrops: pixels a unit and the pivot's height (a fraction of
// the picture from its bottom), so that each covers what the camera sees at the
// scale and place its mode gives it.
struct BackdropFit {
    float pixelsPerUnit;
    float pivotY;
};
inline constexpr BackdropFit kMainMenuBackdrop{400.0f, 0.846f};
inline constexpr BackdropFit kWorkshopBackdrop{400.0f, 0.594f};
inline constexpr BackdropFit kAuctionBackdrop{1024.0f / 3.0f, 0.7f};
}  // namespace stage_layout

struct Stage {
    WheelRig wheel;  // its camera is the stage's
    EnvironmentControl* environment = nullptr;
    StagePictures* pictures = nullptr;
    SceneObject* potteryParent = nullptr;
    SceneObject* stand = nullptr;
    SceneObject* ground = nullptr;
    SpriteRenderer* backdrop = nullptr;
    SceneObject* auctionGlass = nullptr;
    SceneObject* kiln = nullptr;
    SceneObject* mainMenuEffects = nullptr;
    Light* firstLight = nullptr;
    Light* secondLight = nullptr;
    Halo* halo = nullptr;
    ParticleEmitter* fireParticle = nullptr;
    ParticleEmitter* mainMenuParticle = nullptr;
    SceneObject* cameraRig = nullptr;
    Camera* camera = nullptr;
    CameraLocations* cameraMovement = nullptr;
    AccelorometerCameraRotate* tiltDrift = nullptr;
    SceneObject* lookAt = nullptr;
};

struct StageOptions {
    WheelRigOptions wheel;
};

Stage buildStage(Runtime& rt, const StageOptions& options = {});

}  // namespace scenes
}  // namespace clay
