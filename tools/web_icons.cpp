// The page's icons for a phone's home screen: the game's own window icon (a
// terracotta pot on the wheel head), drawn at the sizes the web app manifest
// names, as PNG files:
//   build/web_icons build-web/
// writes icon-192.png and icon-512.png into the folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/window_icon.h"
#include "platform/codec/png.h"
#include "platform/store/files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_icons FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (int size : {192, 512}) {
        const auto png = clay::png::encode(clay::content::drawWindowIcon(size));
        const std::filesystem::path path = folder / ("icon-" + std::to_string(size) + ".png");
        if (!png.ok()) {
            std::fprintf(stderr, "web_icons: %s\n", png.error().c_str());
            return 1;
        }
        if (const auto written = clay::files::writeAtomic(path, png.value()); !written.ok()) {
            std::fprintf(stderr, "web_icons: %s\n", written.error().c_str());
            return 1;
        }
    }
    return 0;
}
