/*
 * Keeps one Pointer entry per finger that is down and turns touch phases into handler calls. Each
 * process() lays out the interface, offers Back, then runs press, move or release for each touch,
 * and last cancels entries whose finger is no longer listed. A press fixes what the finger belongs
 * to: the pressed object, the drag object and whether it works on the 3D world; later moves and
 * the release go by that. Handlers may destroy objects at any point, so targets are held as
 * handles and read again between calls.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/back_taker.h"
#include "platform/ui/event_dispatch.h"
#include "platform/ui/raycast.h"
#include "platform/ui/ui_walk.h"

namespace clay::ui {
namespace {
EventSystem* g_current = nullptr;

// Lists the target first and its root last; a null target gives an empty chain, which is how
// hover() leaves everything.
void chainOf(SceneObject* target, std::vector<Handle<SceneObject>>& chain) {
    chain.clear();
    for (SceneObject* o = target; o; o = o->parent()) chain.emplace_back(o);
}

bool contains(const std::vector<Handle<SceneObject>>& list, const Handle<SceneObject>& h) {
    return std::find(list.begin(), list.end(), h) != list.end();
}
}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime), previous_(g_current) {
    g_current = this;
    stage_ = runtime_.inputStage.add([this] { process(); });
}

EventSystem::~EventSystem() {
    runtime_.inputStage.remove(stage_);
    if (g_current == this) g_current = previous_;
}

EventSystem* EventSystem::current() {
    return g_current;
}

SceneObject* EventSystem::currentSelectedGameObject() const {
    return selected_.get();
}

// The new selection is stored before OnDeselect runs, so a handler that asks sees the new one. If
// that handler selects something else, the nested call has already notified its own object, and
// the second check keeps OnSelect from going to the one passed here.
void EventSystem::setSelectedGameObject(SceneObject* object) {
    if (selected_.get() == object) return;
    SceneObject* old = selected_.get();
    selected_ = Handle<SceneObject>(object);
    execute<SelectHandler>(old, [](SelectHandler& h) { h.OnDeselect(); });
    if (selected_.get() == object)
        execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

const PointerEventData* EventSystem::pointerData(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::process() {
    // Layout comes first so the hit tests below see this frame's rectangles.
    updateLayout(runtime_, screenSize());
    // Back goes to what lies on top before anything walks the screens.
    if (Input::getKeyUp(KeyCode::Escape)) BackTaker::takeBack(runtime_);
    touches_.assign(Input::touches().begin(), Input::touches().end());
    const std::vector<Touch>& touches = touches_;
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began:
                press(t);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                move(t);
                break;
            case TouchPhase::Ended:
                // The last stretch of travel is handled before letting go, so hover is current and
                // a fast swipe can still begin its drag.
                move(t);
                release(t, false);
                break;
            case TouchPhase::Canceled:
                move(t);
                release(t, true);
                break;
        }
    }
    // A finger that vanished without an end (input reset) ends cancelled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const bool listed = std::any_of(touches.begin(), touches.end(),
                                        [&](const Touch& t) { return t.fingerId == it->first; });
        if (listed) {
            ++it;
            continue;
        }
        Touch gone;
        gone.fingerId = it->first;
        gone.position = it->second.data.position;
        // Step on before releasing: release() extracts this entry from the map, which would leave
        // the iterator pointing at a removed element.
        ++it;
        release(gone, true);
    }
}

// Copies the handles into the plain pointers handlers read. Run it before a notification, since an
// earlier handler may have destroyed either object, which then reads as null.
void EventSystem::refresh(Pointer& p) {
    p.data.pointerPress = p.press.get();
    p.data.pointerDrag = p.drag.get();
}

// A finger that pressed a 3D object keeps testing the world, even when interface lies under it
// later; any other finger tests only the interface.
SceneObject* EventSystem::targetAt(const Pointer& p, Vec2 position) const {
    if (p.world) {
        if (!worldRaycast) return nullptr;
        const auto hit = worldRaycast(position);
        return hit ? hit->object : nullptr;
    }
    const auto hit = raycast(runtime_, position);
    return hit ? hit->object : nullptr;
}

// Only the difference between the two chains is notified, exits before enters. Sliding from one
// button to its sibling in a panel exits the first and enters the second, while the panel hears
// nothing.
void EventSystem::hover(Pointer& p, SceneObject* target) {
    // Same chain as before (a finger resting on a button): nothing enters or leaves.
    p.data.pointerEnter = target;
    chainOf(target, chainScratch_);
    if (chainScratch_ == p.hovered) return;
    std::vector<Handle<SceneObject>> old = std::move(p.hovered);
    p.hovered = chainScratch_;
    const auto& chain = p.hovered;
    for (const auto& h : old)
        if (!contains(chain, h))
            execute<PointerExitHandler>(h.get(),
                                        [&](PointerExitHandler& x) { x.OnPointerExit(p.data); });
    for (const auto& h : chain)
        if (!contains(old, h))
            execute<PointerEnterHandler>(h.get(),
                                         [&](PointerEnterHandler& x) { x.OnPointerEnter(p.data); });
}

void EventSystem::press(const Touch& touch) {
    // A second start for a finger still held ends the old press as cancelled, so it gives no
    // click.
    if (pointers_.count(touch.fingerId)) release(touch, true);
    // The entry of the last finger let go is used again (with the room its
    // hovered list had), so a press allocates nothing.
    if (spare_) {
        spare_.key() = touch.fingerId;
        std::vector<Handle<SceneObject>> hovered = std::move(spare_.mapped().hovered);
        hovered.clear();
        // Resets all state from the previous finger; only the emptied list's storage is carried
        // over.
        spare_.mapped() = Pointer{};
        spare_.mapped().hovered = std::move(hovered);
        pointers_.insert(std::move(spare_));
    }
    Pointer& p = pointers_[touch.fingerId];
    p.data.pointerId = touch.fingerId;
    p.data.position = p.data.pressPosition = touch.position;
    p.data.eligibleForClick = true;

    SceneObject* target = nullptr;
    if (const auto hit = raycast(runtime_, touch.position)) {
        target = hit->object;
        p.data.overInterface = true;
    } else if (worldRaycast) {
        p.data.worldHit = worldRaycast(touch.position);
        if (p.data.worldHit && p.data.worldHit->object) {
            target = p.data.worldHit->object;
            p.world = true;
        }
    }
    if (p.world)
        p.data.pointerEnter = target;
    else
        hover(p, target);

    // A press anywhere moves the selection, off the interface to nothing.
    SceneObject* selectable = findHandlerObject<SelectHandler>(target);
    if (selectable != currentSelectedGameObject()) setSelectedGameObject(selectable);

    // The selection handlers just called may have destroyed the target; through the handle the
    // searches below then start from null and find nothing.
    Handle<SceneObject> keep(target);
    SceneObject* pressed =
        executeHierarchy<PointerDownHandler>(keep.get(), [&](PointerDownHandler& h) {
            refresh(p);
            h.OnPointerDown(p.data);
        });
    // With no pointer-down handler on the way up, the nearest click handler becomes the pressed
    // object, so that release() can match it.
    if (!pressed) pressed = findHandlerObject<PointerClickHandler>(keep.get());
    p.press = Handle<SceneObject>(pressed);
    p.drag = Handle<SceneObject>(findHandlerObject<DragHandler>(keep.get()));
    refresh(p);
    execute<InitializePotentialDragHandler>(p.drag.get(), [&](InitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(p.data);
    });
}

void EventSystem::move(const Touch& touch) {
    auto it = pointers_.find(touch.fingerId);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    p.data.position = touch.position;
    p.data.delta = touch.deltaPosition;
    if (!p.world) hover(p, targetAt(p, touch.position));

    SceneObject* drag = p.drag.get();
    // Distance is measured from the press, not from the last frame: with a threshold of 10, being
    // 6 right and 8 up of it is exactly 10 and starts the drag.
    if (drag && !p.data.dragging &&
        glm::length(touch.position - p.data.pressPosition) >= dragThreshold) {
        refresh(p);
        execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(p.data); });
        // Set after the call, so OnBeginDrag still sees dragging as false. The same move then goes
        // on to OnDrag below.
        p.data.dragging = true;
        // The drag takes the press over from another object: that one is let go without a click.
        if (p.press.get() && p.press.get() != drag) {
            refresh(p);
            execute<PointerUpHandler>(p.press.get(),
                                      [&](PointerUpHandler& h) { h.OnPointerUp(p.data); });
            p.data.eligibleForClick = false;
            // With the press cleared, release() sends this object no second OnPointerUp.
            p.press.reset();
        }
    }
    if (p.data.dragging && p.drag.get() && touch.deltaPosition != Vec2{0.0f}) {
        refresh(p);
        execute<DragHandler>(p.drag.get(), [&](DragHandler& h) { h.OnDrag(p.data); });
    }
}

void EventSystem::release(const Touch& touch, bool cancelled) {
    auto it = pointers_.find(touch.fingerId);
    if (it == pointers_.end()) return;
    // Taken out of the map before any handler runs, so pointerData() gives null for this finger
    // and a nested release of it does nothing.
    auto entry = pointers_.extract(it);
    Pointer& p = entry.mapped();
    p.data.position = touch.position;
    refresh(p);

    SceneObject* pressed = p.press.get();
    execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(p.data); });
    if (!cancelled && p.data.eligibleForClick && p.press.get()) {
        SceneObject* clickTarget =
            findHandlerObject<PointerClickHandler>(targetAt(p, touch.position));
        // A click needs the finger to end over the same object that took the press; sliding off it
        // and letting go gives only the pointer up.
        if (clickTarget && clickTarget == p.press.get()) {
            refresh(p);
            execute<PointerClickHandler>(clickTarget,
                                         [&](PointerClickHandler& h) { h.OnPointerClick(p.data); });
        }
    }
    // Cancelled fingers get this too, so a begun drag is ended as long as its object lives.
    if (p.data.dragging && p.drag.get()) {
        refresh(p);
        execute<EndDragHandler>(p.drag.get(), [&](EndDragHandler& h) { h.OnEndDrag(p.data); });
    }
    if (!p.world) hover(p, nullptr);
    spare_ = std::move(entry);
}

}  // namespace clay::ui
