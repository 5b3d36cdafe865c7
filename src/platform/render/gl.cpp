/*
 * Turns OpenGL's error reports into log warnings by two routes. checkGl() polls the error queue
 * wherever a caller asks, and needs no extension. installDebugOutput() registers onDebugMessage
 * with the driver, which then reports problems as they happen. Both need a current GL context.
 */
#include "platform/render/gl.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"

namespace clay::gl {
namespace {
// KHR_debug names, so the file does not depend on gl2ext.h being complete.
constexpr GLenum kDebugOutput = 0x92E0;
constexpr GLenum kDebugOutputSynchronous = 0x8242;
constexpr GLenum kDebugTypeError = 0x824C;
constexpr GLenum kDebugSeverityHigh = 0x9146;
constexpr GLenum kDebugSeverityMedium = 0x9147;
constexpr GLenum kDontCare = 0x1100;

using DebugProc = void(GL_APIENTRY*)(GLenum source, GLenum type, GLuint id, GLenum severity,
                                     GLsizei length, const GLchar* message, const void* user);
using DebugMessageCallback = void(GL_APIENTRY*)(DebugProc callback, const void* user);
using DebugMessageControl = void(GL_APIENTRY*)(GLenum source, GLenum type, GLenum severity,
                                               GLsizei count, const GLuint* ids, GLboolean on);

void GL_APIENTRY onDebugMessage(GLenum, GLenum type, GLuint, GLenum severity, GLsizei length,
                                const GLchar* message, const void*) {
    // Only what points at a fault; performance notes and the like stay quiet.
    if (type != kDebugTypeError && severity != kDebugSeverityHigh &&
        severity != kDebugSeverityMedium)
        return;
    // A length above zero is used as given; otherwise the text is read up to its terminating zero,
    // and a null message becomes an empty string.
    const std::string text = length > 0 ? std::string(message, static_cast<size_t>(length))
                                        : std::string(message ? message : "");
    log::warning("GL: " + text);
}
}  // namespace

// Every code gives a string, unknown ones included, so checkGl can join it to its message without
// a null check.
const char* errorName(GLenum error) {
    switch (error) {
        case GL_NO_ERROR:
            return "GL_NO_ERROR";
        case GL_INVALID_ENUM:
            return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE:
            return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION:
            return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY:
            return "GL_OUT_OF_MEMORY";
        default:
            return "unknown GL error";
    }
}

// glGetError hands back one error per call, hence the loop. The errors may stem from any GL call
// since the queue was last emptied, so where names the place they were noticed, not necessarily
// the one that caused them.
bool checkGl(std::string_view where) {
    bool ok = true;
    // A lost context can report forever; a bounded drain keeps the frame going.
    for (int i = 0; i < 16; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) break;
        ok = false;
        log::warning(std::string("GL error ") + errorName(error) + " in " + std::string(where));
    }
    return ok;
}

void installDebugOutput() {
    // Without the extension this does nothing, and checkGl remains the way errors are found.
    if (!SDL_GL_ExtensionSupported("GL_KHR_debug")) return;
    auto callback =
        reinterpret_cast<DebugMessageCallback>(SDL_GL_GetProcAddress("glDebugMessageCallbackKHR"));
    auto control =
        reinterpret_cast<DebugMessageControl>(SDL_GL_GetProcAddress("glDebugMessageControlKHR"));
    // Both entry points are checked before any state changes, so debug output is not left half set
    // up.
    if (!callback || !control) return;
    glEnable(kDebugOutput);
    // Synchronous output makes the driver call back on the same thread, inside the GL call at
    // fault, so a breakpoint in onDebugMessage shows the culprit on the stack.
    glEnable(kDebugOutputSynchronous);
    // No ids and "don't care" throughout switch on every message; the choice of what to log is
    // made in onDebugMessage.
    control(kDontCare, kDontCare, kDontCare, 0, nullptr, GL_TRUE);
    callback(&onDebugMessage, nullptr);
    // Asking for the extension raises no error, but an old driver may; start clean.
    while (glGetError() != GL_NO_ERROR) {
    }
}

}  // namespace clay::gl
