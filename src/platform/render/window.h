// The game window and its OpenGL ES 3.0 context, made through SDL2.
//
// On screen: a resizable, high-DPI aware window with vsync. Asked for a size it
// opens at that size; asked to fit the display it opens at the largest 9:16
// portrait size that fits the display's usable area (the desktop without its
// panels), borders included, centred there (see fitPortraitWindow). Offscreen: SDL's "offscreen"
// video driver, which renders into an EGL pbuffer through Mesa (llvmpipe when there is no GPU) and
// needs no display; nothing is shown and swaps cost nothing.
//
// Window::open() initialises SDL's video subsystem (reference counted, so the
// input and audio code may initialise theirs too), creates the window and the
// context and makes the context current; failure logs SDL's message and gives
// null. The destructor deletes the context, closes the window and releases the
// video subsystem. Every GL object must be gone before the Window is.
//
// Coordinates: SDL reports window points with the origin at the top-left, in
// window units; the game works in drawable pixels with the origin at the
// bottom-left, counted from the game area's corner (see screen.h).
// toScreenPixels() converts. refreshSize() reads the drawable size again
// (after a resize) and updates Screen.
#pragma once

#include <memory>
#include <string>

#include "platform/core/image.h"
#include "platform/core/math.h"

struct SDL_Window;

namespace clay {

struct WindowOptions {
    std::string title{};
    int width = 540;  // window units (pixels on a display without scaling)
    int height = 960;
    bool offscreen = false;
    bool vsync = true;  // ignored offscreen
    // On screen: the largest portrait window the display holds instead of width x height.
    // Ignored offscreen, where width x height is the frame.
    bool fitDisplay = false;
};

// A rectangle of the desktop in window units, origin top-left (SDL's screen coordinates).
struct DesktopRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const DesktopRect&) const = default;
};

// What the window manager adds around the window's content (title bar, frame).
struct WindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The window's content rectangle for a portrait window on a display whose usable area is
// `usable`: the largest 9:16 content (whole multiples of 9 x 16, as 540 x 960 is) that fits
// together with its borders, centred in the usable area with its borders. An area too
// small for even 9 x 16 gets 9 x 16 at the area's top-left corner.
DesktopRect fitPortraitWindow(DesktopRect usable, WindowBorders borders);

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

class Window {
public:
    static std::unique_ptr<Window> open(const WindowOptions& options);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* sdlWindow() const { return window_; }
    bool offscreen() const { return offscreen_; }
    // The frame's size in pixels (larger than windowSize() on a scaled display).
    PixelSize drawableSize() const { return drawable_; }
    PixelSize windowSize() const;
    float dpi() const { return dpi_; }
    // The driver's own description, e.g. "OpenGL ES 3.2 Mesa 22.3.6 / llvmpipe".
    const std::string& glDescription() const { return glDescription_; }

    // Reads the drawable size again and writes it to Screen; true when it changed.
    bool refreshSize();
    // A window point (origin top-left, window units) in game pixels (origin bottom-left).
    Vec2 toScreenPixels(Vec2 windowPoint) const;
    // Shows the drawn frame (waits for vsync on screen).
    void swap();
    // Makes this window's context current again (after another context was used).
    bool makeCurrent();
    // Leaves this thread without a current context, so another thread may make it current.
    void releaseCurrent();

    // The picture the system shows for every window opened on screen from now on (title
    // bar, task bar): straight RGBA, rows top to bottom. The game hands its own over at
    // start; an empty image leaves the system's default.
    static void setIcon(Image icon);

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool videoInitialised_ = false;
    PixelSize drawable_;
    float dpi_ = 0.0f;
    std::string glDescription_;
};

}  // namespace clay
