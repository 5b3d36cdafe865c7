/*
 * Routes a Back press to one taker out of a process-wide list shared by all runtimes. Enabling a
 * taker adds it with a rising stamp, and disabling removes it. topmost() filters the list by
 * runtime and state, then compares root canvas order and, on a tie, the stamp. takeBack() records
 * the frame in which a press was taken, which tookBackThisFrame() compares with the current one.
 */
#include "platform/ui/back_taker.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/time.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/trackable.h"
#include "platform/ui/canvas.h"

namespace clay::ui {
namespace {

// Every taker on a stack, of every runtime, in the order they were shown.
std::vector<Handle<BackTaker>>& stack() {
    static std::vector<Handle<BackTaker>> takers;
    return takers;
}

std::uint64_t g_shown = 0;
std::optional<std::int64_t> g_tookInFrame;

}  // namespace

void BackTaker::onEnable() {
    // Incremented before use, so the first stamp is 1 and 0 stays free for a taker off the stack.
    shownAt_ = ++g_shown;
    spent_ = false;
    std::erase_if(stack(), [](const Handle<BackTaker>& h) { return !h; });  // gone with a runtime
    stack().push_back(Handle<BackTaker>(this));
}

void BackTaker::onDisable() {
    shownAt_ = 0;
    std::erase_if(stack(), [this](const Handle<BackTaker>& h) { return !h || h.get() == this; });
}

int BackTaker::sortingOrder() const {
    // The root canvas decides: a canvas under another is an ordinary node of it.
    const Canvas* root = nullptr;
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (const Canvas* c = o->getComponent<Canvas>()) root = c;
    return root ? root->sortingOrder : 0;
}

BackTaker* BackTaker::topmost(Runtime& runtime) {
    BackTaker* top = nullptr;
    for (const Handle<BackTaker>& h : stack()) {
        BackTaker* t = h.get();
        if (!t || &t->object().runtime() != &runtime || !t->isActiveAndEnabled()) continue;
        if (!t->holdsBack()) continue;
        // With orders 5, 10, 10 and stamps 3, 1, 2 the third taker wins: order beats stamp, and
        // the stamp settles the tie.
        if (!top || t->sortingOrder() > top->sortingOrder() ||
            (t->sortingOrder() == top->sortingOrder() && t->shownAt_ > top->shownAt_))
            top = t;
    }
    return top;
}

bool BackTaker::takeBack(Runtime& runtime) {
    BackTaker* top = topmost(runtime);
    // A press that nobody takes must leave this empty, since an empty optional equals no frame
    // number.
    g_tookInFrame.reset();
    if (!top) return false;
    g_tookInFrame = Time::frameCount();
    if (top->spent_) return true;
    // Set before back(), which may hide and show the taker again: onEnable then clears the flag,
    // and setting it afterwards would undo that.
    top->spent_ = true;
    top->back();
    return true;
}

bool BackTaker::tookBackThisFrame() {
    return g_tookInFrame == Time::frameCount();
}

Component* BackTaker::cloneInto(SceneObject& copy) const {
    return &copy.addComponent<BackTaker>();
}

}  // namespace clay::ui
