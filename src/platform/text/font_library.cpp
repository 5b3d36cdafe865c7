/*
 * Resolves a font name to a file and hands out an open face from a cache shared by the whole
 * process. face() starts SDL2_ttf on demand, resolves the name, and only then looks in the cache,
 * so the search folders are consulted on each request, even for a face already open. The cache
 * owns the faces and callers borrow the pointers. Failures go through one set of warned keys,
 * which keeps repeated drawing from flooding the log.
 */
#include "platform/text/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "platform/core/log.h"

namespace clay::text {
namespace {
constexpr const char* kSystemDejaVu = "/usr/share/fonts/truetype/dejavu";
constexpr int kMaximumPixelSize = 512;

// Starts SDL2_ttf for as long as the library lives.
class TtfSession {
public:
    TtfSession() {
        ok_ = TTF_Init() == 0;
        if (!ok_) log::error(std::string("SDL2_ttf could not start: ") + TTF_GetError());
    }
    ~TtfSession() {
        if (ok_) TTF_Quit();
    }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

struct FaceCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FaceHandle = std::unique_ptr<TTF_Font, FaceCloser>;

struct Library {
    // Declared first: outlives the faces.
    std::unique_ptr<TtfSession> session;
    // Keyed by resolved path and clamped size, so different names that lead to the same path share
    // one face.
    std::map<std::pair<std::string, int>, FaceHandle> faces;
    std::set<std::string> warned;
    std::vector<std::string> added;

    bool start() {
        // A failed session is kept too, so TTF_Init is not tried again and its error is logged
        // once.
        if (!session) session = std::make_unique<TtfSession>();
        return session->ok();
    }
    void warnOnce(const std::string& key, const std::string& text) {
        if (warned.insert(key).second) log::warning(text);
    }
};

Library& library() {
    static Library lib;
    return lib;
}

bool isPath(const std::string& name) {
    // The length test makes a bare ".ttf" count as a name, not a path. The suffix match is
    // case-sensitive.
    return name.find('/') != std::string::npos ||
           (name.size() > 4 && name.compare(name.size() - 4, 4, ".ttf") == 0);
}

std::optional<std::string> findFile(const std::string& fileName) {
    std::error_code ec;
    for (const auto& dir : FontLibrary::searchDirectories()) {
        const auto path = std::filesystem::path(dir) / fileName;
        if (std::filesystem::is_regular_file(path, ec)) return path.string();
    }
    return std::nullopt;
}
}  // namespace

std::vector<std::string> FontLibrary::searchDirectories() {
    // Reversed so that the latest addition wins: adding A and then B searches B before A.
    std::vector<std::string> dirs(library().added.rbegin(), library().added.rend());
    if (const char* env = std::getenv("CLAYSPIN_FONT_DIR"); env && *env) dirs.emplace_back(env);
    if (char* base = SDL_GetBasePath()) {
        dirs.push_back(std::string(base) + "resources/fonts");
        SDL_free(base);
    }
    dirs.emplace_back(kSystemDejaVu);
    return dirs;
}

void FontLibrary::addSearchDirectory(const std::string& directory) {
    library().added.push_back(directory);
}

std::optional<std::string> FontLibrary::resolve(const std::string& name, bool bold) {
    // For a path the bold flag has no effect.
    if (isPath(name)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(name, ec)) return name;
        return std::nullopt;
    }
    if (bold) {
        if (auto path = findFile(name + "-Bold.ttf")) return path;
        // The "#bold" suffix keeps this warning apart from the one for a missing regular face, so
        // neither silences the other.
        library().warnOnce(name + "#bold",
                           "Font '" + name + "-Bold' was not found; its texts use '" + name + "'");
    }
    return findFile(name + ".ttf");
}

_TTF_Font* FontLibrary::face(const std::string& name, bool bold, int pixelSize) {
    Library& lib = library();
    if (!lib.start()) return nullptr;
    const std::string requested = name.empty() ? std::string(kDefaultFont) : name;
    const auto path = resolve(requested, bold);
    if (!path) {
        lib.warnOnce(requested, "Font '" + requested +
                                    "' was not found in any font folder; its texts draw nothing");
        return nullptr;
    }
    // Clamped before the key is built: sizes 600 and 900 both share the 512 face, and 0 or less
    // opens at 1.
    const int size = std::clamp(pixelSize, 1, kMaximumPixelSize);
    const auto key = std::make_pair(*path, size);
    if (auto it = lib.faces.find(key); it != lib.faces.end()) return it->second.get();
    FaceHandle handle(TTF_OpenFont(path->c_str(), size));
    if (!handle) {
        lib.warnOnce(*path, "Font '" + *path + "' could not be opened: " + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = handle.get();
    lib.faces.emplace(key, std::move(handle));
    return font;
}

// Pointers handed out by face() dangle after this call. Added folders and the SDL2_ttf session are
// kept.
void FontLibrary::clear() {
    library().faces.clear();
    library().warned.clear();
}

}  // namespace clay::text
