#include "platform/store/json_record.h"

#include <charconv>
#include <cmath>
#include <string>

namespace clay::json {

namespace detail {

// std::to_chars gives the shortest text that reads back as the same float.
// JSON readers read numbers as doubles, and for two floats (±7.038531e-26)
// that double rounds to a neighbouring float; those keep the exact value of
// the float instead. The double is what the text reads as, so dump() writes
// the same text again.
Json floatValue(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double asRead = 0.0;
    std::from_chars(text, end, asRead);
    if (static_cast<float>(asRead) == value) return asRead;
    return static_cast<double>(value);
}

const char* describe(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a fractional number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

Failure mismatch(const char* expected, const Json& found) {
    return Failure{std::string("expected ") + expected + ", found " + describe(found)};
}

namespace {

template <class Number>
void appendNumber(std::string& out, Number number) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, number).ptr;
    out.append(text, end);
}

// nlohmann escapes U+0000 to U+001F and writes U+007F to U+009F as they are.
// Those are control characters too, and the stored-record reader drops every
// control character before it parses, so they are escaped here as well: a
// string reads back whole. The text nlohmann writes is well-formed UTF-8, so a
// 0xC2 byte always leads a two-byte sequence.
void appendEscapedString(std::string& out, const Json& json) {
    const std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    static constexpr char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        unsigned code = 0;
        if (byte == 0x7F) {
            code = 0x7F;
        } else if (byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80) {
            code = static_cast<unsigned char>(text[++i]);
        } else {
            out += text[i];
            continue;
        }
        out += "\\u00";
        out += kHex[code >> 4];
        out += kHex[code & 0xF];
    }
}

// Where a document outgrows the limits, writing stops at once: a document
// nested far deeper than the limit is never walked (nor the stack used) to
// its bottom.
struct DumpState {
    std::string out;
    size_t values = 0;
    std::string failure;
};

bool dumpInto(DumpState& state, const Json& json, int depth) {
    std::string& out = state.out;
    if (++state.values > kMaxValues) {
        state.failure = "of more than " + std::to_string(kMaxValues) + " values";
        return false;
    }
    if (out.size() > kMaxTextBytes) {
        state.failure = "longer than " + std::to_string(kMaxTextBytes) + " bytes";
        return false;
    }
    if (json.is_structured() && depth >= kMaxDepth) {
        state.failure = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    switch (json.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [name, member] : json.items()) {
                if (!first) out += ',';
                first = false;
                appendEscapedString(out, Json(name));
                out += ':';
                if (!dumpInto(state, member, depth + 1)) return false;
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : json) {
                if (!first) out += ',';
                first = false;
                if (!dumpInto(state, element, depth + 1)) return false;
            }
            out += ']';
            break;
        }
        case Json::value_t::number_float: {
            const double number = json.get<double>();
            if (!std::isfinite(number)) {
                out += "null";
            } else if (number == 0.0 && std::signbit(number)) {
                // "-0" would read back as the integer 0, without its sign.
                out += "-0.0";
            } else {
                appendNumber(out, number);
            }
            break;
        }
        case Json::value_t::number_integer:
            appendNumber(out, json.get<std::int64_t>());
            break;
        case Json::value_t::number_unsigned:
            appendNumber(out, json.get<std::uint64_t>());
            break;
        case Json::value_t::string:
            appendEscapedString(out, json);
            break;
        default:
            // Booleans, null.
            out += json.dump(-1, ' ', false, Json::error_handler_t::replace);
            break;
    }
    return true;
}

// One walk over the text, before the parser allocates anything: the deepest
// nesting outside strings, and the number of values (the first, then one
// after each comma and after each bracket that does not close at once).
Status checkLimits(std::string_view text) {
    if (text.size() > kMaxTextBytes) {
        return Failure{"JSON text of " + std::to_string(text.size()) +
                       " bytes is longer than the limit of " + std::to_string(kMaxTextBytes)};
    }
    int depth = 0;
    size_t values = 1;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > kMaxDepth) {
                    return Failure{"JSON text nested deeper than " + std::to_string(kMaxDepth) +
                                   " levels"};
                }
                if (const size_t next = text.find_first_not_of(" \t\n\r", i + 1);
                    next != std::string_view::npos && text[next] != ']' && text[next] != '}') {
                    ++values;
                }
                break;
            case ']':
            case '}':
                --depth;
                break;
            case ',':
                ++values;
                break;
            default:
                break;
        }
        if (values > kMaxValues) {
            return Failure{"JSON text holds more than " + std::to_string(kMaxValues) + " values"};
        }
    }
    return {};
}

}  // namespace
}  // namespace detail

Result<std::string> dump(const Json& json) {
    detail::DumpState state;
    if (!detail::dumpInto(state, json, 0) || state.out.size() > kMaxTextBytes) {
        if (state.failure.empty())
            state.failure = "longer than " + std::to_string(kMaxTextBytes) + " bytes";
        return Failure{"cannot write a JSON document " + state.failure};
    }
    return std::move(state.out);
}

Result<Json> parse(std::string_view text) {
    if (auto limits = detail::checkLimits(text); !limits) return Failure{limits.error()};
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        return Failure{std::string("not valid JSON: ") + error.what()};
    }
}

}  // namespace clay::json
