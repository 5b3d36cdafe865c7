/*
 * Dresses the stage for each mode by switching objects on and off and by setting the backdrop, the
 * stand's parent node, the camera target and the wheel. What a mode does not set carries over from
 * the one before, so the order of calls shows. Two flags outlive a call: framed_ makes lateUpdate
 * frame a photograph's backdrop again until a mode sets its own picture, and kilnLit_ ties the end
 * of firing to its start.
 */
#include "app/environment_control.h"

#include <algorithm>
#include <string>

#include "app/backdrop_framing.h"
#include "app/camera_locations.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/transform.h"
#include "wheel/rotate.h"

namespace clay {
namespace {

void show(SceneObject* object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

void EnvironmentControl::awake() {
    show(mainMenuEffects, false);
    show(kiln, false);
}

void EnvironmentControl::lateUpdate() {
    // The result is not used: a frame that cannot be framed leaves the last placement, and the
    // next frame tries again.
    if (framed_) framePhotographBackdrop();
}

// Returns false before moving anything when a reference is missing or no fit is found. The eye is
// location 0 itself, not the camera's present position, so a camera move under way does not drag
// the backdrop along.
bool EnvironmentControl::framePhotographBackdrop() {
    if (!background || !camera || !cameraLookAt || !cameraMovement ||
        cameraMovement->locations.empty() || !cameraMovement->locations[0])
        return false;
    const Sprite& picture = background->sprite;
    // The picture's size is divided by this below: 1024 by 512 pixels at 100 per unit is 10.24 by
    // 5.12 world units.
    if (picture.pixelsPerUnit <= 0.0f) return false;
    // The whole screen (the photograph's cut lies inside it) above the floor.
    BackdropView view;
    view.eye = cameraMovement->locations[0]->transform().position();
    view.target = cameraLookAt->transform().position();
    view.fieldOfView = camera->fieldOfView;
    view.aspect = camera->aspect();
    view.planeZ = kBackdropPlaneZ;
    view.floorY = ground ? ground->transform().position().y : 0.0f;
    view.margin = kBackdropMargin;
    const BackdropFit fit =
        frameBackdrop(view, Vec2(picture.width, picture.height) / picture.pixelsPerUnit);
    if (!fit.ok) return false;
    Transform& t = background->transform();
    // Both values are written only when they differ, so a frame with nothing changed leaves the
    // transform alone.
    if (t.localScale() != Vec3(fit.placement.scale)) t.setLocalScale(Vec3(fit.placement.scale));
    if (t.position() != fit.placement.centre) t.setPosition(fit.placement.centre);
    return true;
}

SceneObject* EnvironmentControl::standParent() const {
    return groundForPottery ? groundForPottery->parent() : nullptr;
}

void EnvironmentControl::setBackdropPicture(const Sprite& picture) {
    // Ends the framing; otherwise the next lateUpdate would overwrite the fixed place and scale
    // that a mode gives its own picture.
    framed_ = false;
    if (background) background->sprite = picture;
}

void EnvironmentControl::placeBackdrop(float uniformScale, Vec3 worldPosition) {
    if (!background) return;
    background->transform().setLocalScale(Vec3(uniformScale));
    background->transform().setPosition(worldPosition);
}

// The scale is local and the position is in world space. An empty scale keeps the one the last
// mode set.
void EnvironmentControl::placeStand(std::optional<float> uniformScale, Vec3 worldPosition) {
    SceneObject* parent = standParent();
    if (!parent) return;
    if (uniformScale) parent->transform().setLocalScale(Vec3(*uniformScale));
    parent->transform().setPosition(worldPosition);
}

void EnvironmentControl::setHolderTexture(int k) {
    // Only the upper bound is tested, as the callers pass the constants 0 to 3; a negative k would
    // index outside the list. With three textures, k = 3 warns and the holder keeps its texture.
    if (k >= static_cast<int>(texturesHolder.size())) {
        log::warning("The pot holder has " + std::to_string(texturesHolder.size()) +
                     " textures, so texture " + std::to_string(k) + " cannot be shown");
        return;
    }
    if (potteryHolder) potteryHolder->setMainTexture(texturesHolder[static_cast<size_t>(k)].get());
}

void EnvironmentControl::OpenMainMenu() {
    show(auctionGlass, false);
    show(mainMenuEffects, true);
    show(groundForPottery, false);
    show(ground, false);
    setBackdropPicture(mainMenubackground);
    placeBackdrop(2.3f, {0.0f, 3.75f, 2.0f});
    // The stand is hidden here, but its parent is placed all the same because the pot hangs on
    // that node too.
    placeStand(1.0f, {0.0f, 0.9f, 0.0f});
    if (cameraMovement) cameraMovement->SetTargetLocation(0, true);
}

// The backdrop is not touched, so a framed photograph stays up and goes on being framed.
void EnvironmentControl::OpenLibrary() {
    show(mainMenuEffects, false);
    show(ground, true);
    show(groundForPottery, true);
    setHolderTexture(kHolderLibrary);
    // The library's pots slide to the pot's home, the main menu's place: the
    // stand stands there too, also when the library opens from the workshop
    // (after a save), where it stood higher.
    placeStand(1.0f, {0.0f, 0.9f, 0.0f});
}

void EnvironmentControl::OpenEditMode() {
    show(groundForPottery, true);
    show(ground, true);
    setBackdropPicture(editbackground);
    placeBackdrop(2.0f, {0.0f, 2.85f, 2.0f});
    placeStand(std::nullopt, {0.0f, 1.25f, 0.0f});
    if (rotatingPottery) rotatingPottery->UserInput = false;
    show(mainMenuEffects, false);
    setBackdropPicture(editbackground);
    // OpenAuction leaves the speed at 0, so the workshop has to set its own again.
    if (rotatingPottery) rotatingPottery->rotationSpeed = 450.0f;
}

void EnvironmentControl::OpenAuction() {
    show(auctionGlass, true);
    show(groundForPottery, false);
    show(ground, false);
    if (background) background->transform().setLocalScale(Vec3(1.6f));
    setBackdropPicture(auctionBackground);
    if (background) background->transform().setPosition({0.0f, 1.2f, 3.0f});
    // Location 3 needs at least four entries in the camera's list.
    if (cameraMovement) cameraMovement->SetTargetLocation(3, true);
    placeStand(0.6f, {0.0f, 0.5f, 0.0f});
    if (rotatingPottery) {
        rotatingPottery->rotationSpeed = 0.0f;
        rotatingPottery->UserInput = false;
    }
    show(mainMenuEffects, false);
}

void EnvironmentControl::Setbackround(Texture* bg) {
    if (!bg) {
        log::warning("The backdrop was given no picture to show; it keeps the one it has");
        return;
    }
    if (!background) return;
    Sprite picture = Sprite::whole(*bg);
    picture.pivot = Vec2(0.5f);
    picture.name = bg->name;
    // Assigned directly, not through setBackdropPicture, because the next line decides framed_
    // from the new sprite.
    background->sprite = picture;
    framed_ = framePhotographBackdrop();
    if (framed_) return;
    // Stretches the picture to the size of 1024 by 1024 of its pixels: a 2048 by 1024 texture gets
    // the scales 0.5 and 1.
    background->transform().setLocalScale({1024.0f / static_cast<float>(bg->width()),
                                           1024.0f / static_cast<float>(bg->height()), 1.0f});
    background->transform().setLocalPosition({0.2f, 5.0f, 2.0f});
}

void EnvironmentControl::SetFiringEnvironment() {
    if (mainMenuParticle) show(&mainMenuParticle->object(), false);
    show(ground, false);
    // Only the renderer is switched off, so the sprite and its placement are still there when
    // firing ends.
    if (background) background->setEnabled(false);
    // The pot fires in the kiln, standing on its shelf instead of the wheel.
    if (kiln) {
        show(kiln, true);
        show(groundForPottery, false);
        // Set only when there is a kiln, and so only when the stand was hidden for it.
        kilnLit_ = true;
    }
}

void EnvironmentControl::SetMainMenuEnvironement() {
    if (mainMenuParticle) show(&mainMenuParticle->object(), true);
    if (background) background->setEnabled(true);
    // Without a firing before it, this call must not show a stand that another mode has hidden.
    // The floor is not shown here; OpenLibrary and OpenEditMode do that.
    if (kilnLit_) {
        show(kiln, false);
        show(groundForPottery, true);
        kilnLit_ = false;
    }
}

}  // namespace clay
