/*
 * Carries a script's actions into the running game and reads back what its objects show. Points
 * cross two conventions here: the script counts pixels from the top-left, the interface and the
 * camera from the bottom-left, so screenCentre() and objectAt() flip y on the way out and in. Both
 * rely on mainCamera() for 3D objects, so an object is located and picked through the same view.
 */
#include "platform/app/script_host.h"

#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/physics.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/raycast.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace clay::app {

// The comparison is strict, so among equal depths the camera met first wins: depths 0, 2, 2 give
// the second camera.
Camera* mainCamera(Runtime& runtime) {
    Camera* best = nullptr;
    for (SceneObject* root : runtime.roots())
        for (Camera* camera : root->getComponentsInChildren<Camera>())
            if (camera->isActiveAndEnabled() && (!best || camera->depth > best->depth))
                best = camera;
    return best;
}

std::optional<ui::WorldHit> pickWorld(Runtime& runtime, Vec2 pixels) {
    Camera* camera = mainCamera(runtime);
    if (!camera) return std::nullopt;
    // A bar beside the game area shows nothing of the world.
    if (pixels.x < 0.0f || pixels.y < 0.0f || pixels.x > static_cast<float>(Screen::width()) ||
        pixels.y > static_cast<float>(Screen::height()))
        return std::nullopt;
    // The ray reaches only as far as the camera's far plane, so a collider beyond it is not
    // picked.
    const auto hit =
        physics::raycast(runtime, camera->ScreenPointToRay(pixels), camera->farClipPlane);
    if (!hit) return std::nullopt;
    return ui::WorldHit{hit->object, hit->point, hit->distance};
}

// The runtime is held by reference and must outlive the host. The screenshot function is called
// without a test, so it must be set; the window's two may be empty.
GameScriptHost::GameScriptHost(Runtime& runtime, std::function<void(const std::string&)> screenshot,
                               ScriptWindow window)
    : runtime_(runtime), screenshot_(std::move(screenshot)), window_(std::move(window)) {}

std::vector<SceneObject*> GameScriptHost::findObjects(const std::string& path) {
    return runtime_.findAll(path);
}

std::optional<Vec2> GameScriptHost::screenCentre(SceneObject& object) {
    if (auto* rect = object.getComponent<ui::RectTransform>()) {
        const auto corners = rect->worldCorners();
        // Opposite corners average to the middle: (100, 200) and (300, 260) give (200, 230).
        const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        return Screen::topLeftToBottomLeft({centre.x, centre.y});
    }
    if (Camera* camera = mainCamera(runtime_)) {
        const Vec3 p = camera->WorldToScreenPoint(object.transform().position());
        // A point behind the camera has no place on the screen, so its x and y must not be used
        // for a tap.
        if (p.z <= 0.0f) return std::nullopt;  // behind the camera
        return Screen::topLeftToBottomLeft({p.x, p.y});
    }
    return std::nullopt;
}

SceneObject* GameScriptHost::objectAt(Vec2 topLeftPixels) {
    // The event system's own order: the interface first, then the world.
    const Vec2 p = Screen::topLeftToBottomLeft(topLeftPixels);
    if (const auto hit = ui::raycast(runtime_, p)) return hit->object;
    const auto world = pickWorld(runtime_, p);
    return world ? world->object : nullptr;
}

void GameScriptHost::pointerDown(Vec2 p) {
    Input::injectPress(p);
}
void GameScriptHost::pointerMove(Vec2 p) {
    Input::injectMove(p);
}
void GameScriptHost::pointerUp(Vec2 p) {
    Input::injectRelease(p);
}
void GameScriptHost::backKey(bool down) {
    Input::injectBackKey(down);
}
void GameScriptHost::typeText(const std::string& text) {
    Input::injectText(text);
}
void GameScriptHost::tilt(Vec3 g) {
    Input::injectTilt(g);
}
void GameScriptHost::screenshot(const std::string& file) {
    screenshot_(file);
}
void GameScriptHost::quit() {
    runtime_.quit();
}
void GameScriptHost::resize(int width, int height) {
    // Calling an empty std::function throws, hence the test.
    if (window_.resize) window_.resize(width, height);
}
void GameScriptHost::minimize(double seconds) {
    if (window_.minimize) window_.minimize(seconds);
}

std::optional<std::string> GameScriptHost::textOf(SceneObject& object) {
    ui::Text* text = object.getComponent<ui::Text>();
    if (!text) text = object.getComponentInChildren<ui::Text>();
    if (!text) return std::nullopt;
    return text->text;
}

// An empty result means the object itself has no control; false means it has one that takes no
// taps.
std::optional<bool> GameScriptHost::interactableOf(SceneObject& object) {
    const auto* control = object.getComponent<ui::Selectable>();
    if (!control) return std::nullopt;
    return control->interactable();
}

}  // namespace clay::app
