// Text as Cairo paths: the glyphs of a font file's outlines (FreeType), so a
// picture drawn on any thread, in the desktop build or the browser's, has its
// words in the game's own face without Cairo's own font machinery.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

namespace clay::content {

// The game's bold face (DejaVu Sans Bold): $CLAYSPIN_FONT_DIR first, then
// Debian's fonts-dejavu-core folder. Empty when neither holds it.
std::string boldFontFile();

// Makes `text` (ASCII; other bytes are skipped) the current path, at
// `pixelSize` user units, its ink box centred on (cx, cy) in user space.
// False, with an empty path, when the font cannot be read.
bool appendTextPath(cairo_t* cr, const std::string& fontFile, std::string_view text,
                    double pixelSize, double cx, double cy);

}  // namespace clay::content
