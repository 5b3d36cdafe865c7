// The OpenGL ES renderer (see renderer.h for the order of a frame). It draws
// at the window's drawable size, which it reads again at the start of every
// frame: the bars over the whole frame, then the cameras and the interface
// with the viewport and scissor on the game area. The frame is drawn
// multisampled where the driver offers it and copied into the window's
// framebuffer at the end (gl_frame_target.h); read-back resolves it first.
// It keeps one fence, on the last frame waitForPreviousFrame() marked; the
// next frame's draw waits on it, then shows that frame (gl_frame_target.h).
// It owns every GL object it makes: programs, default textures, the texture
// cache (the GPU side of Textures, keyed by their handles), the mesh cache
// (buffers keyed by meshes and blending renderers) and the frame's buffers;
// caches drop what has gone at the start of each frame. Make it after the
// Window and let it go before the Window goes.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/screen.h"
#include "platform/render/gl.h"
#include "platform/render/gl_frame_target.h"
#include "platform/render/gl_mesh_cache.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_texture_cache.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace clay {

class Camera;
class Light;
class MeshRenderer;
class SpriteRenderer;
class Texture;
class Window;
struct SceneContents;

class GlRenderer : public Renderer {
public:
    // Null (with the driver's messages logged) when the shaders cannot be built.
    // `samples`: multisampling asked for (0: none); less is used where the
    // driver offers less.
    static std::unique_ptr<GlRenderer> create(Window& window, int samples = 4);
    ~GlRenderer() override;

    using Renderer::render;
    void render(Runtime& runtime, const UiDrawList& ui) override;
    Image readPixels(int x, int y, int width, int height) override;
    Image readFrame() override;
    void readPixelsInto(int x, int y, int width, int height,
                        std::vector<std::uint8_t>& rgba) override;
    void finish() override;
    void waitForPreviousFrame() override;
    // The context goes to a thread of its own that draws a few triangles with
    // every program in the states frames use, into a small frame of its own,
    // so the driver's code for them is made while `work` runs; then it comes back.
    void prepareWhile(const std::function<void()>& work) override;

    // Uploads what is pending for a texture now, as a draw would; 0 when it cannot.
    GLuint prepareTexture(Texture& texture);
    const gl::TextureCache& textureCache() const { return textures_; }
    const gl::MeshCache& meshCache() const { return meshes_; }
    // Samples per pixel of the frames drawn so far (0: no multisampling).
    int samples() const { return target_.samples(); }

private:
    GlRenderer(Window& window, int samples);
    bool init();
    // Waits for the frame waitForPreviousFrame() marked (stats_.frameWaitMs).
    void waitForMarkedFrame();

    struct LightUniforms {
        int count = 0;
        Vec4 position[4];
        Vec4 color[4];
    };
    struct CameraView {
        const Camera* camera = nullptr;
        Mat4 viewProjection{1.0f};
        Vec3 position{0.0f};
        Vec3 right{1.0f, 0.0f, 0.0f};
        Vec3 up{0.0f, 1.0f, 0.0f};
    };
    // A stream of vertices and indices rewritten at every draw.
    struct Stream {
        gl::VertexArray vertexArray;
        gl::Buffer vertices;
        gl::Buffer indices;
    };

    LightUniforms gatherLights(const std::vector<Light*>& lights);
    void drawCamera(Camera& camera, const SceneContents& scene, const LightUniforms& lights);
    void drawMesh(const MeshRenderer& renderer, const CameraView& view,
                  const LightUniforms& lights);
    void useMaterial(const Material& material, const Mat4& model, const CameraView& view,
                     const LightUniforms& lights);
    void drawSprite(const SpriteRenderer& sprite, const CameraView& view);
    void drawParticles(const SceneContents& scene, const CameraView& view);
    void drawHalos(const SceneContents& scene, const CameraView& view);
    void drawBillboards(const std::vector<float>& vertices, GLuint texture, const CameraView& view);
    void drawUi(const UiDrawList& ui, const PixelRect& area);
    // The game area of the frame as last refreshed.
    PixelRect gameArea() const;
    // Frame pixels of the rectangle; what lies outside `within` is black.
    Image readRect(int x, int y, int width, int height, const PixelRect& within);
    // The same as RGBA rows bottom first, read straight into `rgba`.
    void readRectInto(int x, int y, int width, int height, const PixelRect& within,
                      std::vector<std::uint8_t>& rgba);
    void setBlend(Shader shader);
    void setCull(CullMode cull, bool mirrored);
    GLuint textureOr(Texture* texture, GLuint fallback);
    void bindQuadIndices(size_t quads);
    void drawWarmUp();

    Window& window_;
    gl::ShaderProgram lit_;
    gl::ShaderProgram unlit_;
    gl::ShaderProgram billboard_;
    gl::ShaderProgram ui_;
    gl::TextureName white_;
    gl::TextureName flatNormal_;
    gl::TextureName transparent_;
    gl::TextureCache textures_;
    gl::MeshCache meshes_;
    gl::FrameTarget target_;
    Stream spriteStream_;
    Stream billboardStream_;
    Stream uiStream_;
    size_t quadIndexCapacity_ = 0;  // quads the billboard index buffer holds
    Material defaultMaterial_{Shader::Lit, "default"};
    std::vector<float> scratch_;
    std::int64_t frame_ = 0;
    std::uint64_t rowsUploadedBefore_ = 0;  // texture rows uploaded when the last frame ended
    bool warnedLights_ = false;
    bool warnedUi_ = false;
    bool warnedPacing_ = false;
    GLsync previousFrame_ = nullptr;  // the fence of the frame marked last, not yet waited for
};

}  // namespace clay
