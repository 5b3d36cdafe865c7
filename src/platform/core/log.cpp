/*
 * Passes each line through write, which sends it to the innermost LogCapture or, with none alive,
 * to stderr. The current capture and the info switch are globals. Each capture remembers the one
 * it displaced and puts it back when destroyed, so captures must end in the reverse order of their
 * creation, as scoped locals do.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace clay::log {
namespace {
bool g_infoEnabled = false;
LogCapture* g_capture = nullptr;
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
    // Tested before the capture, so a capture gets no info lines either while info is off.
    if (level == Level::Info && !g_infoEnabled) return;
    if (g_capture) {
        g_capture->lines_.push_back({level, std::string(text)});
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()),
                 text.data());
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
