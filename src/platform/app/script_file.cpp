/*
 * Turns script text, one JSON object a line, into the list of events the runner plays.
 * loadScript() reads the file and passes its text to parseScript(), which checks each line with
 * scriptNumbersProblem() and then readEvent(), where a table picks the reader for the event's key.
 * A reader returns its complaint as a sentence, and parseScript() puts the line number in front.
 * The first bad line ends the parse with the events of earlier lines still in the result, so
 * callers must look at the error first.
 */
#include "platform/app/script_file.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "platform/app/script_numbers.h"
#include "platform/store/files.h"

namespace clay::app {
namespace {
using nlohmann::json;

// 16 times 1,048,576, which is 16,777,216 bytes.
constexpr size_t kMaxScriptBytes = 16u << 20;

// Each reader fills `event` from the value of its key and returns an error text, or "".
using Reader = std::string (*)(const std::string& key, const json& value, ScriptEvent& event);

// Shared by taps and expectations, whose paths obey the same rule; the caller supplies the kind.
std::string readPath(const json& value, ScriptKind kind, ScriptEvent& event) {
    if (!value.is_string() || value.get<std::string>().empty())
        return "a PATH must be a non-empty string";
    event.kind = kind;
    event.text = value.get<std::string>();
    return "";
}

bool readXY(const json& j, Vec2& out) {
    // The size is tested before the elements, because indexing a const array past its end is
    // undefined in this JSON library.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

std::string readTap(const std::string& key, const json& value, ScriptEvent& event) {
    return readPath(value, key == "tap" ? ScriptKind::Tap : ScriptKind::TapIfShown, event);
}

std::string readPointer(const std::string& key, const json& value, ScriptEvent& event) {
    Vec2 p;
    if (!readXY(value, p)) return "\"" + key + "\" wants [x, y]";
    // Any key other than "down" and "move" ends up as Up, so the table must give this reader no
    // further keys.
    event.kind = key == "down"   ? ScriptKind::Down
                 : key == "move" ? ScriptKind::Move
                                 : ScriptKind::Up;
    event.vector = Vec3(p, 0.0f);
    return "";
}

std::string readDrag(const std::string&, const json& value, ScriptEvent& event) {
    Vec2 from, to;
    // The contains() tests must come first: operator[] on a const object requires the key to
    // exist.
    if (!value.is_object() || !value.contains("from") || !value.contains("to") ||
        !readXY(value["from"], from) || !readXY(value["to"], to))
        return "\"drag\" wants {\"from\":[x,y],\"to\":[x,y],\"seconds\":s}";
    // Optional, with 0 when missing, which the runner plays as a jump to the end in the next step.
    // The default is itself a json value, so a string here reaches the check below instead of
    // making value() throw.
    const auto seconds = value.value("seconds", json(0.0));
    if (!seconds.is_number() || seconds.get<double>() < 0)
        return "\"seconds\" must be a number >= 0";
    event.kind = ScriptKind::Drag;
    event.vector = Vec3(from, 0.0f);
    event.to = to;
    event.seconds = seconds.get<double>();
    return "";
}

std::string readKey(const std::string&, const json& value, ScriptEvent& event) {
    if (!value.is_string() || value.get<std::string>() != "back") return "the only key is \"back\"";
    event.kind = ScriptKind::Key;
    event.text = "back";
    return "";
}

std::string readText(const std::string&, const json& value, ScriptEvent& event) {
    if (!value.is_string()) return "\"text\" wants a string";
    event.kind = ScriptKind::Text;
    event.text = value.get<std::string>();
    return "";
}

std::string readTilt(const std::string&, const json& value, ScriptEvent& event) {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number())
        return "\"tilt\" wants [x, y, z]";
    event.kind = ScriptKind::Tilt;
    event.vector = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    return "";
}

std::string readScreenshot(const std::string&, const json& value, ScriptEvent& event) {
    if (!value.is_string() || value.get<std::string>().empty())
        return "\"screenshot\" wants a file name";
    event.kind = ScriptKind::Screenshot;
    event.text = value.get<std::string>();
    return "";
}

std::string readExpect(const std::string&, const json& value, ScriptEvent& event) {
    const char* wants =
        "\"expect\" wants {\"active\":PATH}, {\"inactive\":PATH}, "
        "{\"text\":PATH,\"equals\":TEXT}, {\"interactable\":PATH} or "
        "{\"notInteractable\":PATH}";
    if (!value.is_object()) return wants;
    // The one expectation with two keys. "text" without "equals" falls through to the table,
    // matches nothing there and gets the general message.
    if (value.size() == 2 && value.contains("text") && value.contains("equals")) {
        if (!value["equals"].is_string()) return "\"equals\" wants a string";
        event.expected = value["equals"].get<std::string>();
        return readPath(value["text"], ScriptKind::ExpectText, event);
    }
    // With exactly one key left, the loop below can match at most one name, so the order of the
    // table does not matter.
    if (value.size() != 1) return wants;
    constexpr std::pair<const char*, ScriptKind> kExpectations[] = {
        {"active", ScriptKind::ExpectActive},
        {"inactive", ScriptKind::ExpectInactive},
        {"interactable", ScriptKind::ExpectInteractable},
        {"notInteractable", ScriptKind::ExpectNotInteractable},
    };
    for (const auto& [name, kind] : kExpectations)
        if (value.contains(name)) return readPath(value[name], kind, event);
    return wants;
}

constexpr int kMinWindowSide = 16;
constexpr int kMaxWindowSide = 8192;

std::string readResize(const std::string&, const json& value, ScriptEvent& event) {
    const char* wants = "\"resize\" wants [width, height], each a whole number from 16 to 8192";
    if (!value.is_array() || value.size() != 2) return wants;
    // 540.0 is refused, because the parser stores it as a floating-point number and not as an
    // integer.
    for (const json& side : value)
        if (!side.is_number_integer() || side.get<long long>() < kMinWindowSide ||
            side.get<long long>() > kMaxWindowSide)
            return wants;
    event.kind = ScriptKind::Resize;
    // Whole numbers up to 8192 are exact in a float, so the runner's cast back to int gives the
    // same size.
    event.vector = {value[0].get<float>(), value[1].get<float>(), 0.0f};
    return "";
}

std::string readMinimize(const std::string&, const json& value, ScriptEvent& event) {
    // A day is far longer than any run minimizes for; more is a typing slip.
    if (!value.is_number() || value.get<double>() <= 0.0 || value.get<double>() > 86400.0)
        return "\"minimize\" wants the seconds the window stays minimized, above 0 and at most "
               "86400";
    event.kind = ScriptKind::Minimize;
    event.seconds = value.get<double>();
    return "";
}

std::string readQuit(const std::string&, const json& value, ScriptEvent& event) {
    // False is refused as well, so a quit cannot be switched off by its value.
    if (!value.is_boolean() || !value.get<bool>()) return "\"quit\" wants true";
    event.kind = ScriptKind::Quit;
    return "";
}

// A new key needs an entry here, and a new kind also needs a case in ScriptRunner::run(). The
// reader is handed the key because some readers serve several.
constexpr std::pair<std::string_view, Reader> kReaders[] = {
    {"tap", readTap},       {"down", readPointer},   {"move", readPointer},
    {"up", readPointer},    {"drag", readDrag},      {"key", readKey},
    {"text", readText},     {"tilt", readTilt},      {"screenshot", readScreenshot},
    {"expect", readExpect}, {"resize", readResize},  {"minimize", readMinimize},
    {"quit", readQuit},     {"tapIfShown", readTap},
};

Reader readerFor(const std::string& key) {
    for (const auto& [name, reader] : kReaders)
        if (name == key) return reader;
    return nullptr;
}

// Fills `event` from one parsed line; returns an error text or "".
std::string readEvent(const json& j, ScriptEvent& event) {
    if (!j.is_object()) return "an event is a JSON object";
    if (j.contains("t")) {
        // Without "t" the event keeps the time parseScript() put in, that of the line before.
        // Times 2, none, 1 are read as 2, 2, 1: a step back is accepted, and the runner still
        // keeps file order.
        if (!j["t"].is_number() || j["t"].get<double>() < 0)
            return "\"t\" must be a number of seconds >= 0";
        event.t = j["t"].get<double>();
    }
    int kinds = 0;
    // With two event keys both readers write into the same event; the count after the loop then
    // rejects the line, so the mixture never reaches the result. A line with only "t" leaves the
    // count at 0.
    for (const auto& [key, value] : j.items()) {
        if (key == "t") continue;
        ++kinds;
        const Reader read = readerFor(key);
        if (!read) return "unknown event \"" + key + "\"";
        if (auto error = read(key, value, event); !error.empty()) return error;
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
        // Blank lines are counted before they are skipped, so the numbers in messages match the
        // file.
        ++number;
        // getline() leaves the carriage return of a Windows line ending in place; without it such
        // an empty line passes as blank below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        // The false turns exceptions off: bad JSON comes back as a discarded value, tested next.
        const json j = json::parse(line, nullptr, false);
        if (j.is_discarded()) {
            result.error = "line " + std::to_string(number) + ": not valid JSON";
            return result;
        }
        // Comes before readEvent(), so a line with a number refused here never gets to the
        // readers' conversions.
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
        // Taken only from a line that passed, as the starting time of the next.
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
        // Tells a file that could not be read from one whose content is wrong; parseScript() never
        // sets it.
        result.unreadable = true;
        return result;
    }
    return parseScript(*text);
}

}  // namespace clay::app
