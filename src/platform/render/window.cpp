#include "platform/render/window.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/gl.h"

namespace clay {
namespace {
constexpr const char* kOffscreenDriver = "offscreen";

// glGetString() gives null on an error, and a std::string must not be built from null, so "?"
// takes its place.
std::string glString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "?";
}

// True when the context really is OpenGL ES 3.0 or newer.
bool hasEs3(std::string& description) {
    // Starts at 0 because a failed query leaves the variable untouched; a context that does not
    // know GL_MAJOR_VERSION then fails the test below.
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    description = glString(GL_VERSION) + " / " + glString(GL_RENDERER);
    // Drains errors the queries may have raised, so a later glGetError() does not blame an
    // innocent call.
    while (glGetError() != GL_NO_ERROR) {
    }
    // A desktop context can also report major 3 or more, so the version text must begin with
    // "OpenGL ES"; rfind from position 0 compares the start only.
    return major >= 3 && description.rfind("OpenGL ES", 0) == 0;
}

bool startVideo(bool offscreen) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        const char* running = SDL_GetCurrentVideoDriver();
        if (offscreen && running && std::strcmp(running, kOffscreenDriver) != 0)
            log::warning(std::string("Offscreen window asked for while SDL video runs on '") +
                         running + "'; using that driver");
    } else if (offscreen) {
        // Over SDL_VIDEODRIVER too: offscreen is what the caller asked for.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    } else {
        // A window after an offscreen one goes back to the usual driver choice.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // Runs even when video is already up: SDL counts the starts, and each Window gives back one in
    // its destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error(std::string("SDL video could not start: ") + SDL_GetError());
        return false;
    }
    return true;
}

// The game's own icon, handed over before the window opens.
Image& windowIcon() {
    static Image icon;
    return icon;
}

void showIcon(SDL_Window* window) {
    Image& icon = windowIcon();
    if (icon.empty() || icon.channels != 4) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, static_cast<int>(icon.rowBytes()),
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::warning(std::string("The window icon could not be made: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

std::string describe(const DesktopRect& r) {
    return std::to_string(r.width) + " x " + std::to_string(r.height) + " at (" +
           std::to_string(r.x) + ", " + std::to_string(r.y) + ")";
}

// The usable area of the first display (where a centred window opens), if SDL knows it.
bool usableArea(DesktopRect& area) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) return false;
    area = {r.x, r.y, r.w, r.h};
    return true;
}

// The borders the window manager put round the window. On X11 it tells them a moment
// after the window is shown: the events are pumped for up to a quarter of a second until
// they come. False when SDL cannot tell or they stay at none (no window manager).
bool windowBorders(SDL_Window* window, WindowBorders& b) {
    constexpr int kTries = 25, kPauseMs = 10;
    for (int i = 0; i < kTries; ++i) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0)
            return false;
        if (b.top > 0 || b.left > 0 || b.bottom > 0 || b.right > 0) return true;
        SDL_Delay(kPauseMs);
    }
    return false;
}

// Moves and resizes a window opened to fit the display once its borders are known.
void fitToBorders(SDL_Window* window, const DesktopRect& usable, const DesktopRect& opened) {
    WindowBorders b;
    if (!windowBorders(window, b)) return;
    const DesktopRect place = fitPortraitWindow(usable, b);
    if (place == opened) return;
    SDL_SetWindowSize(window, place.width, place.height);
    SDL_SetWindowPosition(window, place.x, place.y);
    log::info("Window " + describe(place) + " inside its borders (top " + std::to_string(b.top) +
              ", left " + std::to_string(b.left) + ", bottom " + std::to_string(b.bottom) +
              ", right " + std::to_string(b.right) + ")");
}

// Must run before SDL_CreateWindow(), which picks the window's pixel format from these attributes.
// The reset clears what an earlier window may have set.
void askForEs3() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}
}  // namespace

DesktopRect fitPortraitWindow(DesktopRect usable, WindowBorders borders) {
    constexpr int kAcross = 9, kDown = 16;  // the game's portrait aspect
    borders.top = std::max(borders.top, 0);
    borders.left = std::max(borders.left, 0);
    borders.bottom = std::max(borders.bottom, 0);
    borders.right = std::max(borders.right, 0);
    const int roomAcross = usable.width - borders.left - borders.right;
    const int roomDown = usable.height - borders.top - borders.bottom;
    const int steps = std::min(roomAcross / kAcross, roomDown / kDown);
    if (roomAcross < kAcross || roomDown < kDown || steps < 1)
        return {usable.x + borders.left, usable.y + borders.top, kAcross, kDown};
    const int width = steps * kAcross, height = steps * kDown;
    return {usable.x + borders.left + (roomAcross - width) / 2,
            usable.y + borders.top + (roomDown - height) / 2, width, height};
}

void Window::setIcon(Image icon) {
    windowIcon() = std::move(icon);
}

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    std::unique_ptr<Window> window(new Window());
    window->offscreen_ = options.offscreen;
    if (!startVideo(options.offscreen)) return nullptr;
    window->videoInitialised_ = true;

    askForEs3();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    DesktopRect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                      options.width > 0 ? options.width : Screen::kDefaultWidth,
                      options.height > 0 ? options.height : Screen::kDefaultHeight};
    DesktopRect usable;
    const bool fit = options.fitDisplay && !options.offscreen && usableArea(usable);
    if (fit) {
        // Borders first taken as none: SDL tells them only once the window is up.
        place = fitPortraitWindow(usable, {});
        log::info("Window " + describe(place) + " on a usable area of " + describe(usable));
    }
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, flags);
    if (!window->window_) {
        log::error(std::string("SDL window could not be created: ") + SDL_GetError());
        return nullptr;
    }
    if (!options.offscreen) showIcon(window->window_);
    if (fit) fitToBorders(window->window_, usable, place);
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        log::error(std::string("OpenGL ES 3.0 context could not be created: ") + SDL_GetError());
        return nullptr;
    }
    if (!hasEs3(window->glDescription_)) {
        log::error("The GL context is not OpenGL ES 3.0 or newer: " + window->glDescription_);
        return nullptr;
    }
    log::info("GL: " + window->glDescription_);
    if (!options.offscreen && options.vsync && SDL_GL_SetSwapInterval(1) != 0)
        log::warning(std::string("Vsync is not available: ") + SDL_GetError());
    if (options.offscreen) SDL_GL_SetSwapInterval(0);
    gl::installDebugOutput();

    float dpi = 0.0f;
#ifdef __EMSCRIPTEN__
    // A page's CSS pixel is a phone's density-independent unit, so its density
    // is the device pixel ratio times the baseline (SDL counts 96 dots an inch
    // for a ratio of 1, a desktop monitor's, which shrank the banner by 0.6).
    dpi = static_cast<float>(emscripten_get_device_pixel_ratio()) * Screen::kDefaultDpi;
#else
    const int display = SDL_GetWindowDisplayIndex(window->window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0.0f;
#endif
    if (dpi <= 0.0f) dpi = Screen::kDefaultDpi;
    window->dpi_ = dpi;
    Screen::setDpi(dpi);
    window->refreshSize();
    return window;
}

// Goes in reverse order of creation: the context needs its window and the window needs video. The
// checks let a half-opened Window pass through here too.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::windowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

bool Window::refreshSize() {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    // Without a usable drawable size, one window unit counts as one pixel.
    if (size.width <= 0 || size.height <= 0) size = windowSize();
    const bool changed = !(size == drawable_);
    drawable_ = size;
    Screen::setSize(size.width, size.height);
    const PixelSize units = windowSize();
    if (units.width > 0 && units.height > 0) Screen::setWindowSize(units.width, units.height);
    return changed;
}

// Scales units to pixels, flips y, then subtracts the game area's corner. With a 540 x 960 window
// and a 1080 x 1920 drawable the scale is 2, so (100, 200) becomes (200, 1520) before the corner
// is taken off.
Vec2 Window::toScreenPixels(Vec2 windowPoint) const {
    const PixelSize units = windowSize();
    const float sx = units.width > 0 ? static_cast<float>(drawable_.width) / units.width : 1.0f;
    const float sy = units.height > 0 ? static_cast<float>(drawable_.height) / units.height : 1.0f;
    const PixelRect area = Screen::gameAreaIn(drawable_.width, drawable_.height);
    return {windowPoint.x * sx - static_cast<float>(area.x),
            (static_cast<float>(units.height) - windowPoint.y) * sy - static_cast<float>(area.y)};
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

bool Window::makeCurrent() {
    if (SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) != 0) {
        log::error(std::string("GL context could not be made current: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Window::releaseCurrent() {
    SDL_GL_MakeCurrent(window_, nullptr);
}

}  // namespace clay
