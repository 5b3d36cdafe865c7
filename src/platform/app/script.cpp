/*
 * Plays script events against a ScriptHost, one step() a frame: first the follow-ups of earlier
 * events (releases and drag movement), then the events now due, in file order. A tap, a back press
 * or a drag therefore spans at least two steps, and releaseTapAt_, backLine_ or drag_ holds its
 * state in between. The first failure goes through fail(), which keeps the exit code, asks the
 * host to quit and makes later steps do nothing. runEnded() turns what is still pending into a
 * failure, unless the script has quit or failed.
 */
#include "platform/app/script.h"

#include <algorithm>
#include <sstream>

#include "platform/app/exit_codes.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/runtime/scene_object.h"

namespace clay::app {
namespace {
// "Canvas/Panel/Play": the object's name after those of all its parents.
std::string pathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

bool isWithin(const SceneObject* object, const SceneObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

std::string seconds(double t) {
    std::ostringstream out;
    out << t << " s";
    return out.str();
}
}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptEvent> events, ScriptHost& host)
    : events_(std::move(events)), host_(host) {}

// A quit counts as finished even while a tap, key or drag is held; otherwise the last event's
// follow-up has to come first.
bool ScriptRunner::finished() const {
    return quitted() || (next_ >= events_.size() && !releaseTapAt_ && backLine_ == 0 && !drag_);
}

void ScriptRunner::runEnded(double now) {
    if (exitCode_ != 0) return;
    if (quitAt_) {
        if (*quitAt_ < events_.size())
            log::warning("script line " + std::to_string(events_[*quitAt_].line) +
                         " and after never ran: they come after the quit");
        return;
    }
    // The earliest line among what is held and what has not run yet.
    const ScriptEvent* first = next_ < events_.size() ? &events_[next_] : nullptr;
    int held = 0;
    for (int line : {releaseTapAt_ ? tapLine_ : 0, backLine_, drag_ ? drag_->line : 0})
        if (line > 0 && (held == 0 || line < held)) held = line;
    if (held > 0 && (!first || held < first->line)) {
        ScriptEvent event;
        event.line = held;
        fail(event,
             "still held when the run ended at " + seconds(now) + ": its release never came");
    } else if (first) {
        fail(*first,
             "still due at " + seconds(first->t) + " when the run ended at " + seconds(now));
    }
}

void ScriptRunner::fail(const ScriptEvent& event, const std::string& why) {
    // The first failure stands: a later one neither replaces the message nor asks for the quit
    // again.
    if (exitCode_ != 0) return;
    exitCode_ = kExitScriptFailed;
    failure_ = "script line " + std::to_string(event.line) + ": " + why;
    log::error(failure_);
    host_.quit();
}

// Inactive matches do not make a path ambiguous: one active and two inactive objects give the
// active one. When no match is active the first found is returned, so an "inactive" expectation
// can hold and tap() can give its own message. On null the failure is already recorded and the
// caller just returns.
SceneObject* ScriptRunner::single(const ScriptEvent& event, const std::string& what) {
    const auto found = host_.findObjects(event.text);
    std::vector<SceneObject*> active;
    for (SceneObject* o : found)
        if (o->activeInHierarchy()) active.push_back(o);
    if (found.empty()) {
        fail(event, what + " \"" + event.text + "\" matches no object");
        return nullptr;
    }
    if (active.size() > 1) {
        fail(event, what + " \"" + event.text + "\" matches " + std::to_string(active.size()) +
                        " active objects");
        return nullptr;
    }
    return active.empty() ? found.front() : active.front();
}

void ScriptRunner::step(double now, float deltaTime) {
    if (exitCode_ != 0 || quitted()) return;
    // Runs before the new events, so a tap pressed below is released in the next step at the
    // earliest, not in the frame of its press.
    followUp(deltaTime);
    // The index moves on before run(), because quitHere() reads next_ as the first event after the
    // quit. Only the front event is tested, so one with a smaller t than its predecessor still
    // waits behind it.
    while (next_ < events_.size() && Time::reached(now, events_[next_].t) && exitCode_ == 0)
        run(events_[next_++]);
}

void ScriptRunner::followUp(float deltaTime) {
    if (releaseTapAt_) {
        host_.pointerUp(*releaseTapAt_);
        releaseTapAt_.reset();
    }
    if (backLine_ != 0) {
        host_.backKey(false);
        backLine_ = 0;
    }
    if (drag_) {
        drag_->elapsed += deltaTime;
        // A drag of 2 s with steps of 0.5 s gives 0.25, 0.5, 0.75 and 1, and is released in the
        // fourth step. Zero seconds skips the division and goes straight to the end; min() keeps a
        // long frame from overshooting.
        const float k = drag_->seconds <= 0
                            ? 1.0f
                            : static_cast<float>(std::min(1.0, drag_->elapsed / drag_->seconds));
        const Vec2 at = drag_->from + (drag_->to - drag_->from) * k;
        host_.pointerMove(at);
        if (k >= 1.0f) {
            host_.pointerUp(drag_->to);
            drag_.reset();
        }
    }
}

void ScriptRunner::run(const ScriptEvent& event) {
    switch (event.kind) {
        case ScriptKind::Tap:
            return tap(event);
        case ScriptKind::TapIfShown: {
            // No active match is a silent pass, but once one is active every rule of tap()
            // applies: two active matches or a covered target still fail the run.
            const auto found = host_.findObjects(event.text);
            if (std::any_of(found.begin(), found.end(),
                            [](const SceneObject* o) { return o->activeInHierarchy(); }))
                tap(event);
            return;
        }
        case ScriptKind::Down:
        case ScriptKind::Move:
        case ScriptKind::Up:
            return pointer(event);
        case ScriptKind::Drag:
            return drag(event);
        case ScriptKind::Key:
            return key(event);
        case ScriptKind::Text:
            return host_.typeText(event.text);
        case ScriptKind::Tilt:
            return host_.tilt(event.vector);
        case ScriptKind::Screenshot:
            return host_.screenshot(event.text);
        case ScriptKind::ExpectActive:
            return expectActive(event, true);
        case ScriptKind::ExpectInactive:
            return expectActive(event, false);
        case ScriptKind::ExpectText:
            return expectText(event);
        case ScriptKind::ExpectInteractable:
            return expectInteractable(event, true);
        case ScriptKind::ExpectNotInteractable:
            return expectInteractable(event, false);
        case ScriptKind::Resize:
            return host_.resize(static_cast<int>(event.vector.x), static_cast<int>(event.vector.y));
        case ScriptKind::Minimize:
            return host_.minimize(event.seconds);
        case ScriptKind::Quit:
            return quitHere();
    }
}

void ScriptRunner::tap(const ScriptEvent& event) {
    SceneObject* target = single(event, "tap");
    if (!target) return;
    if (!target->activeInHierarchy()) {
        fail(event, "tap \"" + event.text + "\" matches only inactive objects");
        return;
    }
    const auto centre = host_.screenCentre(*target);
    if (!centre) {
        fail(event, "tap \"" + event.text + "\" is not on screen");
        return;
    }
    // The press goes to what is hit there and up its parents: the target must be on that way.
    const SceneObject* reached = host_.objectAt(*centre);
    // A hit on a child, such as a label inside a button, counts as the target. A null hit is
    // within nothing, so it fails here too.
    if (!isWithin(reached, *target)) {
        std::ostringstream at;
        at << "(" << centre->x << ", " << centre->y << ")";
        fail(event, "tap \"" + event.text + "\" would press " +
                        (reached ? "\"" + pathOf(*reached) + "\"" : "nothing") + " at " + at.str() +
                        ": the target is hidden or covered there");
        return;
    }
    host_.pointerDown(*centre);
    releaseTapAt_ = *centre;
    tapLine_ = event.line;
}

// Leaves no follow-up behind: after a "down" the script must send its own "up", and finished()
// does not wait for it.
void ScriptRunner::pointer(const ScriptEvent& event) {
    const Vec2 at(event.vector);
    if (event.kind == ScriptKind::Down) host_.pointerDown(at);
    if (event.kind == ScriptKind::Move) host_.pointerMove(at);
    if (event.kind == ScriptKind::Up) host_.pointerUp(at);
}

void ScriptRunner::drag(const ScriptEvent& event) {
    host_.pointerDown(Vec2(event.vector));
    drag_ = Drag{Vec2(event.vector), event.to, event.seconds, 0.0, event.line};
}

void ScriptRunner::key(const ScriptEvent& event) {
    // The event's text is not looked at, since the script reader accepts no key but "back".
    host_.backKey(true);
    backLine_ = event.line;
}

void ScriptRunner::expectActive(const ScriptEvent& event, bool active) {
    SceneObject* target = single(event, "expectation");
    // A null target needs no message here: a path without a match fails even when the object is
    // expected to be inactive.
    if (target && target->activeInHierarchy() != active)
        fail(event, "\"" + event.text + "\" is " + (active ? "not active" : "active"));
}

void ScriptRunner::expectText(const ScriptEvent& event) {
    SceneObject* target = single(event, "expectation");
    if (!target) return;
    const std::optional<std::string> shown = host_.textOf(*target);
    if (!shown)
        fail(event, "\"" + event.text + "\" shows no text");
    else if (*shown != event.expected)
        fail(event,
             "\"" + event.text + "\" shows \"" + *shown + "\", not \"" + event.expected + "\"");
}

void ScriptRunner::expectInteractable(const ScriptEvent& event, bool interactable) {
    SceneObject* target = single(event, "expectation");
    if (!target) return;
    const std::optional<bool> takesTaps = host_.interactableOf(*target);
    if (!takesTaps)
        fail(event, "\"" + event.text + "\" has no control");
    else if (*takesTaps != interactable)
        fail(event, "\"" + event.text + "\" is " + (interactable ? "not " : "") + "interactable");
}

void ScriptRunner::quitHere() {
    // The rest of the script is set aside: nothing after the quit runs, not even in this frame.
    quitAt_ = next_;
    // If the quit is the third of five events, quitAt_ is 3 and next_ becomes 5, which also ends
    // the loop in step(). If it is the last, quitAt_ equals the event count and runEnded() gives
    // no warning.
    next_ = events_.size();
    host_.quit();
}

}  // namespace clay::app
