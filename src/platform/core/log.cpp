#include "platform/core/log.h"

#include <cstdio>
#include <string>

namespace clay::log {
namespace {
bool g_infoEnabled = false;
LogCapture* g_capture = nullptr;

// The length of the well-formed UTF-8 character at text[at], or 0 when it is
// not one; then the length of its maximal ill-formed subpart goes to `bad`.
// The same rule as codec/utf8 (which this layer sits under): the allowed
// second bytes rule out overlong forms, surrogates and values past U+10FFFF.
size_t characterAt(std::string_view text, size_t at, size_t& bad) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    size_t more = 0;
    unsigned char lowest = 0x80, highest = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        more = 1;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        more = 2;
        if (lead == 0xe0) lowest = 0xa0;
        if (lead == 0xed) highest = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        more = 3;
        if (lead == 0xf0) lowest = 0x90;
        if (lead == 0xf4) highest = 0x8f;
    } else {
        bad = 1;
        return 0;
    }
    for (size_t i = 1; i <= more; ++i) {
        const auto byte = at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
        if (at + i >= text.size() || byte < lowest || byte > highest) {
            bad = i;
            return 0;
        }
        lowest = 0x80;
        highest = 0xbf;
    }
    return more + 1;
}

// Lines name stored text (a pot's name, a preference's key) that may not be
// UTF-8: what is written is, with U+FFFD for each ill-formed part.
std::string wellFormed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t bad = 0;
        if (const size_t length = characterAt(text, at, bad); length > 0) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            out.append("\xEF\xBF\xBD");
            at += bad;
        }
    }
    return out;
}
}  // namespace

const char* levelName(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "?";
}

void write(Level level, std::string_view text) {
    if (level == Level::Info && !g_infoEnabled) return;
    std::string line = wellFormed(text);
    if (g_capture) {
        g_capture->lines_.push_back({level, std::move(line)});
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(line.size()),
                 line.data());
}

void info(std::string_view text) {
    write(Level::Info, text);
}
void warning(std::string_view text) {
    write(Level::Warning, text);
}
void error(std::string_view text) {
    write(Level::Error, text);
}

void setInfoEnabled(bool on) {
    g_infoEnabled = on;
}
bool infoEnabled() {
    return g_infoEnabled;
}

LogCapture::LogCapture() : outer_(g_capture) {
    g_capture = this;
}
LogCapture::~LogCapture() {
    g_capture = outer_;
}

std::vector<std::string> LogCapture::texts(Level level) const {
    std::vector<std::string> out;
    for (const auto& line : lines_)
        if (line.level == level) out.push_back(line.text);
    return out;
}

bool LogCapture::contains(std::string_view fragment, Level level) const {
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace clay::log
