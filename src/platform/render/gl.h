// The one door to OpenGL ES 3.0. Everything that calls GL includes this file.
// GL is linked directly (libGLESv2 through glvnd, which dispatches to the
// context SDL made current). checkGl() drains the error queue at a boundary
// and logs each error with the place it was found; when the driver offers
// KHR_debug its own messages are logged as well (installDebugOutput()).
// GlObject owns one GL name and deletes it with the matching call; copying is
// deleted. GL objects must be destroyed while their context is current.
#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

namespace clay::gl {

// False (and a warning per error) when GL reported errors since the last check.
bool checkGl(std::string_view where);
// Name of a glGetError code, e.g. "GL_INVALID_ENUM".
const char* errorName(GLenum error);
// Routes the driver's KHR_debug errors and warnings to the log, when available.
void installDebugOutput();

enum class GlKind { Buffer, Texture, VertexArray, Program, Shader, Framebuffer, Renderbuffer };

template <GlKind Kind>
class GlObject {
public:
    GlObject() = default;
    explicit GlObject(GLuint name) : name_(name) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        if (this != &other) {
            reset();
            name_ = std::exchange(other.name_, 0);
        }
        return *this;
    }
    ~GlObject() { reset(); }

    GLuint get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }
    void reset() {
        if (name_ == 0) return;
        if constexpr (Kind == GlKind::Buffer) glDeleteBuffers(1, &name_);
        if constexpr (Kind == GlKind::Texture) glDeleteTextures(1, &name_);
        if constexpr (Kind == GlKind::VertexArray) glDeleteVertexArrays(1, &name_);
        if constexpr (Kind == GlKind::Program) glDeleteProgram(name_);
        if constexpr (Kind == GlKind::Shader) glDeleteShader(name_);
        if constexpr (Kind == GlKind::Framebuffer) glDeleteFramebuffers(1, &name_);
        if constexpr (Kind == GlKind::Renderbuffer) glDeleteRenderbuffers(1, &name_);
        name_ = 0;
    }

private:
    GLuint name_ = 0;
};

using Buffer = GlObject<GlKind::Buffer>;
using TextureName = GlObject<GlKind::Texture>;
using VertexArray = GlObject<GlKind::VertexArray>;
using Program = GlObject<GlKind::Program>;
using ShaderName = GlObject<GlKind::Shader>;
using Framebuffer = GlObject<GlKind::Framebuffer>;
using Renderbuffer = GlObject<GlKind::Renderbuffer>;

inline Buffer makeBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return Buffer(name);
}
inline TextureName makeTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return TextureName(name);
}
inline Framebuffer makeFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    return Framebuffer(name);
}
inline Renderbuffer makeRenderbuffer() {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    return Renderbuffer(name);
}
inline VertexArray makeVertexArray() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    return VertexArray(name);
}

}  // namespace clay::gl
