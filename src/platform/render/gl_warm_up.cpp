// The programs' first draws, made ahead: drivers such as Mesa's software
// renderer make the machine code of a program for each combination of state
// (blending, depth, the textures' formats and sampling) at the first draw that
// uses it. prepareWhile() hands the context to a thread that draws one
// triangle in each combination frames use into a small frame of its own,
// while the caller's work (building the first scene) goes on; then the
// context comes back. Nothing of it reaches a frame: the small frame goes,
// and every state a frame relies on is set again by the frame itself.
#include <SDL.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/window.h"

namespace clay {
namespace {

// A vertex array over `floats` floats a vertex, in attributes of the given sizes.
struct Layout {
    gl::VertexArray vertexArray = gl::makeVertexArray();
    gl::Buffer vertices = gl::makeBuffer();
    gl::Buffer indices = gl::makeBuffer();

    Layout(std::initializer_list<GLint> sizes, const std::vector<float>& data) {
        glBindVertexArray(vertexArray.get());
        glBindBuffer(GL_ARRAY_BUFFER, vertices.get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)),
                     data.data(), GL_STREAM_DRAW);
        GLsizei stride = 0;
        for (GLint size : sizes) stride += static_cast<GLsizei>(size * sizeof(float));
        std::uintptr_t offset = 0;
        GLuint index = 0;
        for (GLint size : sizes) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index++, size, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset));
            offset += static_cast<std::uintptr_t>(size) * sizeof(float);
        }
        const std::uint32_t triangle[3] = {0, 1, 2};
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.get());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof triangle, triangle, GL_STREAM_DRAW);
        glBindVertexArray(0);
    }
    void draw() const {
        glBindVertexArray(vertexArray.get());
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
    }
};

// A small texture sampled the way the texture cache sets one up, of a size
// that is not a power of two (as the game's pictures and layers mostly are).
gl::TextureName sampled(bool alpha, bool repeat) {
    constexpr int kWidth = 6, kHeight = 5;
    gl::TextureName name = gl::makeTexture();
    const std::vector<std::uint8_t> pixels(4 * kWidth * kHeight, 200);
    glBindTexture(GL_TEXTURE_2D, name.get());
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_RGBA8 : GL_RGB8, kWidth, kHeight, 0,
                 alpha ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return name;
}

}  // namespace

void GlRenderer::prepareWhile(const std::function<void()>& work) {
#ifdef __EMSCRIPTEN__
    // A browser's context stays on its one thread.
    work();
#else
    window_.releaseCurrent();
    std::thread drawing([this] {
        if (window_.makeCurrent()) {
            drawWarmUp();
            window_.releaseCurrent();
        }
        // SDL keeps the thread's current context in its thread-local data, which it
        // frees by itself only for threads that it started.
        SDL_TLSCleanup();
    });
    try {
        work();
    } catch (...) {
        drawing.join();
        window_.makeCurrent();
        throw;
    }
    drawing.join();
    window_.makeCurrent();
#endif
}

void GlRenderer::drawWarmUp() {
    constexpr int kSize = 16;
    gl::FrameTarget frame(target_.samplesAsked());
    frame.begin(kSize, kSize);
    glViewport(0, 0, kSize, kSize);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, kSize, kSize);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The textures a frame samples: the renderer's own pixels and the cache's kinds.
    const gl::TextureName clamped = sampled(true, false), repeated = sampled(true, true),
                          opaque = sampled(false, false);
    const std::vector<GLuint> textures{white_.get(), clamped.get(), repeated.get(), opaque.get()};

    const Mat4 identity(1.0f);
    // One triangle over the frame, in each pass's own vertex layout.
    const Layout mesh({3, 3, 2, 4}, {-1, -1, 0.5f, 0, 0, -1, 0, 0, 1, 0, 0, 1,  //
                                     3,  -1, 0.5f, 0, 0, -1, 2, 0, 1, 0, 0, 1,  //
                                     -1, 3,  0.5f, 0, 0, -1, 0, 2, 1, 0, 0, 1});
    const Layout billboard({3, 2, 1, 4}, {0, 0, 0.5f, -1, -1, 2, 1, 1, 1, 1,  //
                                          0, 0, 0.5f, 1,  -1, 2, 1, 1, 1, 1,  //
                                          0, 0, 0.5f, 1,  1,  2, 1, 1, 1, 1});
    const Layout ui({2, 2, 4}, {0,         0,         0, 0, 1, 1, 1, 1,  //
                                kSize * 2, 0,         1, 0, 1, 1, 1, 1,  //
                                0,         kSize * 2, 0, 1, 1, 1, 1, 1});

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    setCull(CullMode::Back, false);
    for (const Shader shader :
         {Shader::Lit, Shader::Unlit, Shader::Transparent, Shader::Additive}) {
        const bool blended = shader == Shader::Transparent || shader == Shader::Additive;
        glDepthMask(blended ? GL_FALSE : GL_TRUE);
        if (blended) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-1.0f, -1.0f);
        }
        setBlend(shader);
        for (GLuint texture : textures) {
            if (shader == Shader::Lit) {
                lit_.use();
                lit_.set("u_model", identity);
                lit_.set("u_viewProjection", identity);
                lit_.set("u_normalMatrix", glm::mat3(1.0f));
                const GLuint units[] = {texture, flatNormal_.get(), transparent_.get(),
                                        transparent_.get()};
                for (GLenum unit = 0; unit < 4; ++unit) {
                    glActiveTexture(GL_TEXTURE0 + unit);
                    glBindTexture(GL_TEXTURE_2D, units[unit]);
                }
                glActiveTexture(GL_TEXTURE0);
            } else {
                unlit_.use();
                unlit_.set("u_model", identity);
                unlit_.set("u_viewProjection", identity);
                unlit_.set("u_normalMatrix", glm::mat3(1.0f));
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, texture);
            }
            mesh.draw();
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // Particles and halos: blended, depth read and not written.
    glDepthMask(GL_FALSE);
    setCull(CullMode::Off, false);
    billboard_.use();
    billboard_.set("u_viewProjection", identity);
    for (const Shader shader : {Shader::Transparent, Shader::Additive}) {
        setBlend(shader);
        for (GLuint texture : {white_.get(), clamped.get()}) {
            glBindTexture(GL_TEXTURE_2D, texture);
            billboard.draw();
        }
    }

    // The interface: blended, no depth.
    glDisable(GL_DEPTH_TEST);
    ui_.use();
    ui_.set("u_screenSize", Vec2(static_cast<float>(kSize), static_cast<float>(kSize)));
    setBlend(Shader::Transparent);
    for (GLuint texture : textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        ui.draw();
    }

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glUseProgram(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    frame.frameDrawn();
    frame.resolveForReading();
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::checkGl("getting the programs ready");
}

}  // namespace clay
