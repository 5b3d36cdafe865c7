// JSON text of plain records through nlohmann/json.
//
// A record lists its fields once (field_list.h); write() produces one compact
// object whose members are the fields in that order, under the fields' names.
// Fields may be bool, any integer (64-bit included), float, double,
// std::string, an enum (as its number), a nested record, or a std::vector /
// std::array of any of these. A float is written as the shortest text that
// reads back (through a double, as JSON readers do) to the same float; a
// float or double that is not finite is written as null. Every control
// character in a string (U+0000 to U+001F and U+007F to U+009F) is written as
// an escape, so the text itself holds none.
//
// read() is tolerant of what is missing and strict about what is there: a
// member the record does not list is ignored, a field whose member is absent
// keeps the value the record's default constructor gives it, and a member of
// the wrong type (a string for an integer, a fraction or an out-of-range
// number for an integer, an array for a record, ...) fails the whole read with
// a message that names the member ("partShape.id: expected an integer, found
// a string"). null reads as NaN for floating fields and as a wrong type for
// all others. Failing reads leave the target record untouched.
//
// Both directions keep to the same limits, checked before anything is
// allocated: at most kMaxTextBytes of text, kMaxDepth levels of nested arrays
// and objects, and kMaxValues values. A document beyond them fails to read,
// and fails to write (rather than writing what could not be read back).
#pragma once

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/result.h"
#include "platform/store/field_list.h"

namespace clay::json {

using Json = nlohmann::ordered_json;

inline constexpr size_t kMaxTextBytes = 16u << 20;
inline constexpr int kMaxDepth = 64;
// Each value costs tens of bytes once parsed, far more than its text.
inline constexpr size_t kMaxValues = 1u << 20;

namespace detail {

struct ProbeVisitor {
    template <class T>
    void operator()(const char*, T&) const {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

Json floatValue(float value);
const char* describe(const Json& json);
Failure mismatch(const char* expected, const Json& found);

}  // namespace detail

template <class T>
concept Record = std::is_class_v<T> && requires(T& record, const T& constant) {
    T::visitFields(record, detail::ProbeVisitor{});
    T::visitFields(constant, detail::ProbeVisitor{});
};

// ---- writing ---------------------------------------------------------------

template <class T>
Json toJson(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return toJson(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::floatValue(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (detail::IsVector<T>::value || detail::IsArray<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(toJson(static_cast<const typename T::value_type&>(element)));
        }
        return array;
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        T::visitFields(value, [&object](const char* name, const auto& member) {
            object[name] = toJson(member);
        });
        return object;
    } else {
        static_assert(detail::kUnsupported<T>, "this field type has no JSON form");
    }
}

// Compact text: no white space, numbers in their shortest form. Fails for a
// document beyond the limits.
Result<std::string> dump(const Json& json);

template <Record T>
Result<std::string> write(const T& record) {
    return dump(toJson(record));
}

// ---- reading ---------------------------------------------------------------

Result<Json> parse(std::string_view text);

namespace detail {

// Reads json into value; on failure, path names where (members joined with
// '.', elements as [i]).
template <class T>
Status fromJson(const Json& json, T& value, std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return mismatch("a boolean", json);
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (auto status = fromJson(json, number, path); !status) return status;
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            if (!std::in_range<T>(number))
                return Failure{"integer " + std::to_string(number) + " is out of range"};
            value = static_cast<T>(number);
        } else if (json.is_number_integer()) {
            const auto number = json.get<std::int64_t>();
            if (!std::in_range<T>(number))
                return Failure{"integer " + std::to_string(number) + " is out of range"};
            value = static_cast<T>(number);
        } else {
            return mismatch("an integer", json);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_null()) {
            value = std::numeric_limits<T>::quiet_NaN();
        } else if (json.is_number()) {
            const double number = json.get<double>();
            if constexpr (std::is_same_v<T, float>) {
                // From half a step above the largest float on, a double rounds to infinity.
                constexpr double kFloatOverflow = 0x1.ffffffp+127;
                if (number >= kFloatOverflow || number <= -kFloatOverflow) {
                    return Failure{"number " + dump(json).valueOr("") +
                                   " is out of range for a float"};
                }
            }
            value = static_cast<T>(number);
        } else {
            return mismatch("a number", json);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return mismatch("a string", json);
        value = json.get_ref<const std::string&>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return mismatch("an array", json);
        T elements;
        elements.reserve(json.size());
        const size_t length = path.size();
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            path += "[" + std::to_string(i) + "]";
            if (auto status = fromJson(json[i], element, path); !status) return status;
            path.resize(length);
            elements.push_back(std::move(element));
        }
        value = std::move(elements);
    } else if constexpr (IsArray<T>::value) {
        if (!json.is_array()) return mismatch("an array", json);
        if (json.size() > value.size()) {
            return Failure{"array of " + std::to_string(json.size()) + " elements, at most " +
                           std::to_string(value.size()) + " fit"};
        }
        const size_t length = path.size();
        for (size_t i = 0; i < json.size(); ++i) {
            path += "[" + std::to_string(i) + "]";
            if (auto status = fromJson(json[i], value[i], path); !status) return status;
            path.resize(length);
        }
    } else if constexpr (Record<T>) {
        if (!json.is_object()) return mismatch("an object", json);
        Status status;
        T::visitFields(value, [&](const char* name, auto& member) {
            if (!status) return;
            const auto found = json.find(name);
            if (found == json.end()) return;
            const size_t length = path.size();
            if (!path.empty()) path += '.';
            path += name;
            status = fromJson(*found, member, path);
            if (status) path.resize(length);
        });
        return status;
    } else {
        static_assert(kUnsupported<T>, "this field type has no JSON form");
    }
    return {};
}

}  // namespace detail

// Fills record from json, all or nothing.
template <Record T>
Status readInto(const Json& json, T& record) {
    T copy = record;
    std::string path;
    if (auto status = detail::fromJson(json, copy, path); !status) {
        return Failure{(path.empty() ? std::string("record") : path) + ": " + status.error()};
    }
    record = std::move(copy);
    return {};
}

// A new record (defaults first) filled from the JSON text.
template <Record T>
Result<T> read(std::string_view text) {
    auto json = parse(text);
    if (!json) return Failure{json.error()};
    T record{};
    if (auto status = readInto(*json, record); !status) return Failure{status.error()};
    return record;
}

}  // namespace clay::json
