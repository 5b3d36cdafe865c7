// What the browser build's C++ library (Emscripten 3.1.6's) lacks of C++20,
// given to every file of ours by cmake/web_libraries.cmake so that the same
// sources build: std::bit_cast, and the floating-point std::to_chars and
// std::from_chars (it has only the integer ones). to_chars writes the shortest "%g" text that reads
// back as the same value; from_chars takes what the standard's does (no leading space or '+', no
// hexadecimal) through strtod. The desktop builds never see this file.
#pragma once

#ifdef __EMSCRIPTEN__

#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}
#endif

namespace clayspin_floats {

template <class Float>
to_chars_result shortest(char* first, char* last, Float value, int digits) {
    char text[40];
    int length = 0;
    for (int precision = 1; precision <= digits; ++precision) {
        length = std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (static_cast<Float>(std::strtod(text, nullptr)) == value) break;
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc()};
}

template <class Float>
from_chars_result parse(const char* first, const char* last, Float& value) {
    const std::string text(first, last);
    if (text.empty() || text[0] == '+' || text[0] == ' ' || text[0] == '\t' || text[0] == '\n' ||
        text.find_first_of("xX") != std::string::npos)
        return {first, errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = static_cast<Float>(read);
    return {stop, errc()};
}

}  // namespace clayspin_floats

inline to_chars_result to_chars(char* first, char* last, double value) {
    return clayspin_floats::shortest(first, last, value, 17);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return clayspin_floats::shortest(first, last, value, 9);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return clayspin_floats::parse(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return clayspin_floats::parse(first, last, value);
}

}  // namespace std

#endif
