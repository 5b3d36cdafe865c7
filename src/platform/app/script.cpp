#include "platform/app/script.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/exit_codes.h"
#include "platform/app/script_numbers.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/runtime/scene_object.h"
#include "platform/store/files.h"

namespace clay::app {
namespace {
using nlohmann::json;

constexpr size_t kMaxScriptBytes = 16u << 20;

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

bool readPoint(const json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Fills `event` from one parsed line; returns an error text or "".
std::string readEvent(const json& j, ScriptEvent& event) {
    if (!j.is_object()) return "an event is a JSON object";
    if (j.contains("t")) {
        if (!j["t"].is_number() || j["t"].get<double>() < 0)
            return "\"t\" must be a number of seconds >= 0";
        event.t = j["t"].get<double>();
    }
    int kinds = 0;
    std::string error;
    auto pathOf = [&](const json& v, ScriptKind kind) {
        if (!v.is_string() || v.get<std::string>().empty()) {
            error = "a PATH must be a non-empty string";
            return;
        }
        event.kind = kind;
        event.text = v.get<std::string>();
    };
    for (const auto& [key, value] : j.items()) {
        if (key == "t") continue;
        ++kinds;
        Vec2 p;
        if (key == "tap") {
            pathOf(value, ScriptKind::Tap);
        } else if (key == "down" || key == "move" || key == "up") {
            if (!readPoint(value, p)) return "\"" + key + "\" wants [x, y]";
            event.kind = key == "down"   ? ScriptKind::Down
                         : key == "move" ? ScriptKind::Move
                                         : ScriptKind::Up;
            event.vector = Vec3(p, 0.0f);
        } else if (key == "drag") {
            Vec2 to;
            if (!value.is_object() || !value.contains("from") || !value.contains("to") ||
                !readPoint(value["from"], p) || !readPoint(value["to"], to))
                return "\"drag\" wants {\"from\":[x,y],\"to\":[x,y],\"seconds\":s}";
            const auto seconds = value.value("seconds", json(0.0));
            if (!seconds.is_number() || seconds.get<double>() < 0)
                return "\"seconds\" must be a number >= 0";
            event.kind = ScriptKind::Drag;
            event.vector = Vec3(p, 0.0f);
            event.to = to;
            event.seconds = seconds.get<double>();
        } else if (key == "key") {
            if (!value.is_string() || value.get<std::string>() != "back")
                return "the only key is \"back\"";
            event.kind = ScriptKind::Key;
            event.text = "back";
        } else if (key == "text") {
            if (!value.is_string()) return "\"text\" wants a string";
            event.kind = ScriptKind::Text;
            event.text = value.get<std::string>();
        } else if (key == "tilt") {
            if (!value.is_array() || value.size() != 3 || !value[0].is_number() ||
                !value[1].is_number() || !value[2].is_number())
                return "\"tilt\" wants [x, y, z]";
            event.kind = ScriptKind::Tilt;
            event.vector = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
        } else if (key == "screenshot") {
            if (!value.is_string() || value.get<std::string>().empty())
                return "\"screenshot\" wants a file name";
            event.kind = ScriptKind::Screenshot;
            event.text = value.get<std::string>();
        } else if (key == "expect") {
            const char* wants =
                "\"expect\" wants {\"active\":PATH}, {\"inactive\":PATH}, "
                "{\"text\":PATH,\"equals\":TEXT}, {\"interactable\":PATH} or "
                "{\"notInteractable\":PATH}";
            if (!value.is_object()) return wants;
            if (value.size() == 2 && value.contains("text") && value.contains("equals")) {
                if (!value["equals"].is_string()) return "\"equals\" wants a string";
                pathOf(value["text"], ScriptKind::ExpectText);
                event.expected = value["equals"].get<std::string>();
            } else if (value.size() != 1) {
                return wants;
            } else if (value.contains("active")) {
                pathOf(value["active"], ScriptKind::ExpectActive);
            } else if (value.contains("inactive")) {
                pathOf(value["inactive"], ScriptKind::ExpectInactive);
            } else if (value.contains("interactable")) {
                pathOf(value["interactable"], ScriptKind::ExpectInteractable);
            } else if (value.contains("notInteractable")) {
                pathOf(value["notInteractable"], ScriptKind::ExpectNotInteractable);
            } else {
                return wants;
            }
        } else if (key == "quit") {
            if (!value.is_boolean() || !value.get<bool>()) return "\"quit\" wants true";
            event.kind = ScriptKind::Quit;
        } else {
            return "unknown event \"" + key + "\"";
        }
        if (!error.empty()) return error;
    }
    if (kinds != 1) return kinds == 0 ? "the line names no event" : "one event a line";
    return "";
}
}  // namespace

ScriptParse parseScript(const std::string& text) {
    ScriptParse result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    double lastT = 0.0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const json j = json::parse(line, nullptr, false);
        if (j.is_discarded()) {
            result.error = "line " + std::to_string(number) + ": not valid JSON";
            return result;
        }
        if (auto why = scriptNumbersProblem(j); !why.empty()) {
            result.error = "line " + std::to_string(number) + ": " + why;
            return result;
        }
        ScriptEvent event;
        event.line = number;
        event.t = lastT;
        if (auto why = readEvent(j, event); !why.empty()) {
            result.error = "line " + std::to_string(number) + ": " + why;
            return result;
        }
        lastT = event.t;
        result.events.push_back(std::move(event));
    }
    return result;
}

ScriptParse loadScript(const std::string& path) {
    // Only a regular file of at most 16 MiB: a folder or a device is refused, not read as empty.
    auto text = files::readWholeText(path, kMaxScriptBytes);
    if (!text) {
        ScriptParse result;
        result.error = "the script cannot be read: " + text.error();
        result.unreadable = true;
        return result;
    }
    return parseScript(*text);
}

ScriptRunner::ScriptRunner(std::vector<ScriptEvent> events, ScriptHost& host)
    : events_(std::move(events)), host_(host) {}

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
    if (exitCode_ != 0) return;
    exitCode_ = kExitScriptFailed;
    failure_ = "script line " + std::to_string(event.line) + ": " + why;
    log::error(failure_);
    host_.quit();
}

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
    // Follow-ups of earlier events come first: releases and drag moves.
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
    while (next_ < events_.size() && Time::reached(now, events_[next_].t) && exitCode_ == 0)
        run(events_[next_++]);
}

void ScriptRunner::run(const ScriptEvent& event) {
    switch (event.kind) {
        case ScriptKind::Tap: {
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
            // The press goes to what is hit there and up its parents: the target must be on that
            // way.
            const SceneObject* reached = host_.objectAt(*centre);
            if (!isWithin(reached, *target)) {
                std::ostringstream at;
                at << "(" << centre->x << ", " << centre->y << ")";
                fail(event, "tap \"" + event.text + "\" would press " +
                                (reached ? "\"" + pathOf(*reached) + "\"" : "nothing") + " at " +
                                at.str() + ": the target is hidden or covered there");
                return;
            }
            host_.pointerDown(*centre);
            releaseTapAt_ = *centre;
            tapLine_ = event.line;
            return;
        }
        case ScriptKind::Down:
            host_.pointerDown(Vec2(event.vector));
            return;
        case ScriptKind::Move:
            host_.pointerMove(Vec2(event.vector));
            return;
        case ScriptKind::Up:
            host_.pointerUp(Vec2(event.vector));
            return;
        case ScriptKind::Drag:
            host_.pointerDown(Vec2(event.vector));
            drag_ = Drag{Vec2(event.vector), event.to, event.seconds, 0.0, event.line};
            return;
        case ScriptKind::Key:
            host_.backKey(true);
            backLine_ = event.line;
            return;
        case ScriptKind::Text:
            host_.typeText(event.text);
            return;
        case ScriptKind::Tilt:
            host_.tilt(event.vector);
            return;
        case ScriptKind::Screenshot:
            host_.screenshot(event.text);
            return;
        case ScriptKind::ExpectActive: {
            SceneObject* target = single(event, "expectation");
            if (target && !target->activeInHierarchy())
                fail(event, "\"" + event.text + "\" is not active");
            return;
        }
        case ScriptKind::ExpectInactive: {
            SceneObject* target = single(event, "expectation");
            if (target && target->activeInHierarchy())
                fail(event, "\"" + event.text + "\" is active");
            return;
        }
        case ScriptKind::ExpectText: {
            SceneObject* target = single(event, "expectation");
            if (!target) return;
            const std::optional<std::string> shown = host_.textOf(*target);
            if (!shown)
                fail(event, "\"" + event.text + "\" shows no text");
            else if (*shown != event.expected)
                fail(event, "\"" + event.text + "\" shows \"" + *shown + "\", not \"" +
                                event.expected + "\"");
            return;
        }
        case ScriptKind::ExpectInteractable:
        case ScriptKind::ExpectNotInteractable: {
            SceneObject* target = single(event, "expectation");
            if (!target) return;
            const std::optional<bool> takesTaps = host_.interactableOf(*target);
            const bool wanted = event.kind == ScriptKind::ExpectInteractable;
            if (!takesTaps)
                fail(event, "\"" + event.text + "\" has no control");
            else if (*takesTaps != wanted)
                fail(event, "\"" + event.text + "\" is " + (wanted ? "not " : "") + "interactable");
            return;
        }
        case ScriptKind::Quit:
            // The rest of the script is set aside: nothing after the quit runs, not even in this
            // frame.
            quitAt_ = next_;
            next_ = events_.size();
            host_.quit();
            return;
    }
}

}  // namespace clay::app
