// The script host of a real run: scripted touches and keys go into Input's
// injection queue, object centres come from the interface's rectangles (or,
// for 3D objects, from the main camera), screenshots are taken at the end of
// the frame's drawing by the session's screenshot attachment, and resizing and
// minimizing go to the session's window (ScriptWindow; none: ignored).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/app/script.h"
#include "platform/ui/pointer_events.h"

namespace clay {
class Camera;
class Runtime;
}  // namespace clay

namespace clay::app {

// What a script may do to the window the session runs in.
struct ScriptWindow {
    std::function<void(int width, int height)> resize;
    std::function<void(double seconds)> minimize;
};

class GameScriptHost : public ScriptHost {
public:
    GameScriptHost(Runtime& runtime, std::function<void(const std::string&)> screenshot,
                   ScriptWindow window = {});

    std::vector<SceneObject*> findObjects(const std::string& path) override;
    std::optional<Vec2> screenCentre(SceneObject& object) override;
    SceneObject* objectAt(Vec2 topLeftPixels) override;
    void pointerDown(Vec2 topLeftPixels) override;
    void pointerMove(Vec2 topLeftPixels) override;
    void pointerUp(Vec2 topLeftPixels) override;
    void backKey(bool down) override;
    void typeText(const std::string& text) override;
    void tilt(Vec3 gravityUnits) override;
    void screenshot(const std::string& file) override;
    void quit() override;
    void resize(int width, int height) override;
    void minimize(double seconds) override;
    std::optional<std::string> textOf(SceneObject& object) override;
    std::optional<bool> interactableOf(SceneObject& object) override;

private:
    Runtime& runtime_;
    std::function<void(const std::string&)> screenshot_;
    ScriptWindow window_;
};

// The camera that sees the world for pointers and taps: the active camera of
// greatest depth; null when there is none.
Camera* mainCamera(Runtime& runtime);
// The 3D object under a screen point (pixels, origin bottom-left), through the
// main camera's ray and the colliders: the event system's world raycast.
std::optional<ui::WorldHit> pickWorld(Runtime& runtime, Vec2 pixels);

}  // namespace clay::app
