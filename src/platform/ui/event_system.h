// The event system: turns each frame's touches into pointer notifications
// (see pointer_events.h for the handler interfaces and their order). It is a
// runtime stage, not a component: constructing one adds a listener to the
// runtime's input stage (after the runtime has applied the frame's input)
// that lays out the interface and dispatches, finger by finger in touch order. So handlers, and the
// click listeners of buttons, run before the frame's fixed steps and updates. Destroying it removes
// the listener. The newest live one is current().
//
// A Back press (the back key released) goes first to the topmost BackTaker
// (back_taker.h), before any handler or update sees the frame.
//
// A press over the interface goes to the interface; any other press asks
// worldRaycast (set by the glue to the renderer's raycast) for a 3D object
// and sends the same notifications to its components. Without the hook,
// presses off the interface reach nothing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/hook.h"
#include "platform/input/touch.h"
#include "platform/runtime/trackable.h"
#include "platform/ui/pointer_events.h"

namespace clay {
class Runtime;
class SceneObject;
}  // namespace clay

namespace clay::ui {

class EventSystem {
public:
    using WorldRaycast = std::function<std::optional<WorldHit>(Vec2 screenPixelsBottomLeft)>;

    explicit EventSystem(Runtime& runtime);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current();

    WorldRaycast worldRaycast;
    // Pixels a finger must travel from its press before a drag begins.
    float dragThreshold = 10.0f;

    // One frame's dispatch over Input's current touches (the stage calls it).
    void process();

    SceneObject* currentSelectedGameObject() const;
    void setSelectedGameObject(SceneObject* object);
    // The state of a finger that is down, or null.
    const PointerEventData* pointerData(int fingerId) const;

private:
    struct Pointer {
        PointerEventData data;
        Handle<SceneObject> press;
        Handle<SceneObject> drag;
        std::vector<Handle<SceneObject>> hovered;  // the object under the finger and its parents
        bool world = false;
    };

    void press(const Touch& touch);
    void move(const Touch& touch);
    void release(const Touch& touch, bool cancelled);
    void hover(Pointer& pointer, SceneObject* target);
    void refresh(Pointer& pointer);
    SceneObject* targetAt(const Pointer& pointer, Vec2 position) const;

    Runtime& runtime_;
    ListenerHandle stage_;
    std::map<int, Pointer> pointers_;
    std::map<int, Pointer>::node_type spare_;        // the entry of the finger let go last
    std::vector<Touch> touches_;                     // this frame's, kept to save allocations
    std::vector<Handle<SceneObject>> chainScratch_;  // the chain under a finger
    Handle<SceneObject> selected_;
    EventSystem* previous_ = nullptr;
};

}  // namespace clay::ui
