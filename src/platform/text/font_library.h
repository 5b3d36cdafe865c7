// Fonts for the interface: finds font files by name, starts SDL2_ttf (which
// needs no video device, so it works headless) and keeps one open face per
// file and pixel size for the life of the process (or until clear()).
//
// A name is a file name without ".ttf" ("DejaVuSans"), looked for in the
// search directories in order: those added by addSearchDirectory (newest
// first), $CLAYSPIN_FONT_DIR, "resources/fonts" next to the executable, and
// Debian's fonts-dejavu-core folder. A name with a '/' or ending in ".ttf" is
// used as a path. The bold face of "X" is the file "X-Bold"; when it is
// missing the regular face is used. A font that cannot be found or opened is
// warned about once and reads as null: its texts draw nothing.
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct _TTF_Font;

namespace clay::text {

inline constexpr const char* kDefaultFont = "DejaVuSans";

class FontLibrary {
public:
    // The open face, or null when the font is unavailable.
    static _TTF_Font* face(const std::string& name, bool bold, int pixelSize);
    // The file a name resolves to, if any.
    static std::optional<std::string> resolve(const std::string& name, bool bold);

    static void addSearchDirectory(const std::string& directory);
    static std::vector<std::string> searchDirectories();
    // Closes every open face and forgets which fonts were warned about.
    static void clear();
};

}  // namespace clay::text
