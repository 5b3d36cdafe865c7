// The platform log. Warnings and errors are always written; information lines
// only while info is turned on (the game turns it on from its debug setting).
// Lines go to stderr as "[level] text", always well-formed UTF-8 (stored text
// that is not comes out with U+FFFD for each ill-formed part). A LogCapture
// collects lines instead, for tests; captures nest, the innermost one
// receives the lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace clay::log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);

void setInfoEnabled(bool on);
bool infoEnabled();

const char* levelName(Level level);

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // Lines of the given level, in order.
    std::vector<std::string> texts(Level level) const;
    // True when some line of the given level contains the fragment.
    bool contains(std::string_view fragment, Level level = Level::Warning) const;
    void clear() { lines_.clear(); }

private:
    friend void write(Level, std::string_view);
    std::vector<Line> lines_;
    LogCapture* outer_ = nullptr;
};

void write(Level level, std::string_view text);

}  // namespace clay::log
