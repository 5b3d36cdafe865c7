/*
 * Draws each frame of the running scene through OpenGL and reads finished pixels back for callers.
 * create() builds the programs, fallback textures and vertex streams once; after that render()
 * waits for the marked frame, gathers the scene and its lights, and sends each camera through
 * opaque meshes, blended items, particles and halos before the interface goes on top. drawMesh()
 * is the shared path for opaque and blended meshes, and takes buffers from the mesh cache and
 * textures from the texture cache. GL state carries over from one step to the next, so methods set
 * what they depend on and put back what later steps expect. Read-back resolves the frame target
 * first and cuts the requested rectangle to the permitted area.
 */
#include "platform/render/gl_renderer.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/gl_shader_sources.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/scene_contents.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"
#include "platform/render/window.h"
#include "platform/runtime/runtime.h"

namespace clay {
namespace {
// Makes a 1x1 texture of one colour, to stand in where a material has no usable texture. It leaves
// the new texture bound on the active unit.
gl::TextureName onePixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    gl::TextureName name = gl::makeTexture();
    const std::uint8_t pixel[4] = {r, g, b, a};
    glBindTexture(GL_TEXTURE_2D, name.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // GL's default minifying filter samples mipmaps, and this texture has only level 0. Without a
    // plain filter it would be incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return name;
}

// Material texture slots of the lit program: property, texture unit.
struct SlotBinding {
    const char* property;
    // Uniform that receives the slot's scale and offset, packed into one vec4 by scaleOffset().
    const char* scaleOffset;
    // Also the index into the fallback list in useMaterial(), so the units must stay 0 to 3 and
    // match the order there.
    int unit;
};
constexpr SlotBinding kLitSlots[] = {
    {"_MainTex", "_MainTex_ST", 0},
    {"_BumpMap", "_BumpMap_ST", 1},
    {"_SecondaryTex", "_SecondaryTex_ST", 2},
    {"_ThirdTex", "_ThirdTex_ST", 3},
};

// Packs scale into xy and offset into zw. A material without the slot gets scale 1 and offset 0,
// which leaves the texture coordinates as they are.
Vec4 scaleOffset(const Material& material, const char* property) {
    const Material::TextureSlot* slot = material.textureSlot(property);
    if (!slot) return {1.0f, 1.0f, 0.0f, 0.0f};
    return {slot->scale.x, slot->scale.y, slot->offset.x, slot->offset.y};
}

float distanceTo(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}
}  // namespace

// The constructor is private, so the object is made with new here rather than std::make_unique.
// When init() fails the half-built renderer is destroyed and the caller gets null.
std::unique_ptr<GlRenderer> GlRenderer::create(Window& window, int samples) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(window, samples));
    if (!renderer->init()) return nullptr;
    return renderer;
}

GlRenderer::GlRenderer(Window& window, int samples) : window_(window), target_(samples) {}

// Deletes a fence that no later frame waited on. This is a GL call, so the context must still be
// there; the other GL objects go with their owning members.
GlRenderer::~GlRenderer() {
    if (previousFrame_) glDeleteSync(previousFrame_);
}

bool GlRenderer::init() {
    namespace src = gl::sources;
    lit_ = gl::ShaderProgram::build("lit", src::kMeshVertex, src::kLitFragment);
    unlit_ = gl::ShaderProgram::build("unlit", src::kMeshVertex, src::kUnlitFragment);
    billboard_ =
        gl::ShaderProgram::build("billboard", src::kBillboardVertex, src::kBillboardFragment);
    ui_ = gl::ShaderProgram::build("ui", src::kUiVertex, src::kUiFragment);
    if (!lit_ || !unlit_ || !billboard_ || !ui_) return false;

    // A sampler's texture unit is stored in the program, so setting it once here lasts for every
    // later draw. Each program has to be in use while its uniforms are set.
    lit_.use();
    for (const auto& slot : kLitSlots) lit_.set(slot.property, slot.unit);
    unlit_.use();
    unlit_.set("_MainTex", 0);
    billboard_.use();
    billboard_.set("u_texture", 0);
    ui_.use();
    ui_.set("u_texture", 0);
    glUseProgram(0);

    white_ = onePixel(255, 255, 255, 255);
    // In the usual normal-map encoding, where 0..255 stands for -1..1, this is very nearly (0, 0,
    // 1): a normal that leaves the surface unbent.
    flatNormal_ = onePixel(128, 128, 255, 255);
    transparent_ = onePixel(0, 0, 0, 0);

    // Streams: sprites use the mesh layout, billboards and the interface their own.
    auto makeStream = [](Stream& stream) {
        stream.vertexArray = gl::makeVertexArray();
        stream.vertices = gl::makeBuffer();
        stream.indices = gl::makeBuffer();
        // The vertex array stays bound after this lambda returns, and it records the index buffer
        // binding. The attribute calls that follow each makeStream() therefore land in that
        // stream's vertex array and read from its vertex buffer.
        glBindVertexArray(stream.vertexArray.get());
        glBindBuffer(GL_ARRAY_BUFFER, stream.vertices.get());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream.indices.get());
    };
    // With a buffer bound, glVertexAttribPointer takes a byte offset dressed as a pointer; this
    // does the cast.
    const auto at = [](size_t bytes) {
        return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
    };
    // Interleaved float attributes 0, 1, 2, ... of the given sizes.
    const auto floatLayout = [&at](std::initializer_list<GLint> sizes) {
        // The stride must be known before the first attribute is described, hence two passes over
        // the sizes. For {3, 3, 2, 4} it is 12 floats, 48 bytes, and the attributes start at bytes
        // 0, 12, 24 and 32.
        GLsizei stride = 0;
        for (GLint size : sizes) stride += static_cast<GLsizei>(size * sizeof(float));
        size_t offset = 0;
        GLuint index = 0;
        for (GLint size : sizes) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index++, size, GL_FLOAT, GL_FALSE, stride, at(offset));
            offset += static_cast<size_t>(size) * sizeof(float);
        }
    };
    makeStream(spriteStream_);
    floatLayout({3, 3, 2, 4});  // position, normal, uv, tangent: the mesh layout
    makeStream(billboardStream_);
    floatLayout({3, 2, 1, 4});  // centre, corner, half size, colour
    makeStream(uiStream_);
    {
        // The interface layout comes from UiVertex itself through sizeof and offsetof, so moving
        // its fields is followed here. Changing a field's type or component count still needs an
        // edit below.
        const GLsizei stride = sizeof(UiVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, color)));
    }
    // Unbinds the last stream, so that later buffer or attribute calls cannot alter its recorded
    // layout.
    glBindVertexArray(0);

    // Texture rows are tightly packed, RGB ones included.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A GL error during the setup also makes init() fail, and with it create().
    return gl::checkGl("setting up the renderer");
}

// Moves the row baseline along with the upload, so rows sent here are reported now and are not
// counted again in the next frame's textureUploadRows.
GLuint GlRenderer::prepareTexture(Texture& texture) {
    const GLuint name = textures_.prepare(texture);
    stats_.textureUploadRows = textures_.rowsUploaded() - rowsUploadedBefore_;
    rowsUploadedBefore_ = textures_.rowsUploaded();
    stats_.textureRowsUploaded = textures_.rowsUploaded();
    return name;
}

// Gives the fallback both for a missing texture and for one the cache cannot make (name 0), so the
// caller has a texture to bind in either case.
GLuint GlRenderer::textureOr(Texture* texture, GLuint fallback) {
    if (!texture) return fallback;
    const GLuint name = textures_.prepare(*texture);
    return name ? name : fallback;
}

void GlRenderer::finish() {
    glFinish();
}

// Only marks the work issued so far with a fence and returns without blocking. The wait itself
// happens in waitForMarkedFrame(), at the start of the next render().
void GlRenderer::waitForPreviousFrame() {
    if (previousFrame_) glDeleteSync(previousFrame_);  // a frame marked twice: the later counts
    previousFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();  // so the frame's work starts while the next one is built
}

void GlRenderer::waitForMarkedFrame() {
    // Reset first, so a frame with nothing marked reports no wait instead of the previous figure.
    stats_.frameWaitMs = 0.0;
    if (!previousFrame_) return;
#ifdef __EMSCRIPTEN__
    // A page may not wait on the GPU (WebGL allows no wait), and the browser
    // paces its animation frames itself.
    glDeleteSync(previousFrame_);
    previousFrame_ = nullptr;
    return;
#endif
    // A generous bound: a frame that takes this long has hung, and waiting on
    // for ever would only hide that.
    constexpr GLuint64 kPatienceNanoseconds = 5'000'000'000;
    const auto start = std::chrono::steady_clock::now();
    const GLenum waited =
        glClientWaitSync(previousFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, kPatienceNanoseconds);
    stats_.frameWaitMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Warned once only, since a GPU that stalls would otherwise fill the log on each frame.
    // Drawing carries on after a timeout or a failure.
    if ((waited == GL_TIMEOUT_EXPIRED || waited == GL_WAIT_FAILED) && !warnedPacing_) {
        log::warning(waited == GL_WAIT_FAILED ? "Waiting for the previous frame failed"
                                              : "The previous frame took over 5 s to draw");
        warnedPacing_ = true;
    }
    // The fence goes whatever the outcome, so a later frame does not wait on it again.
    glDeleteSync(previousFrame_);
    previousFrame_ = nullptr;
}

PixelRect GlRenderer::gameArea() const {
    const PixelSize frame = window_.drawableSize();
    return Screen::gameAreaIn(frame.width, frame.height);
}

// --- frame -------------------------------------------------------------------

void GlRenderer::render(Runtime& runtime, const UiDrawList& ui) {
    // Counted from 1. The mesh cache gets this number in collect() and again in prepare(), so it
    // must not change during a frame.
    ++frame_;
    // The frame before is finished first, then shown (begin() presents it):
    // its resolve then finds nothing left to wait for.
    waitForMarkedFrame();
    // The size is refreshed before gameArea() is asked, because both the frame size and the game
    // area come from the window's stored drawable size.
    window_.refreshSize();
    const PixelSize size = window_.drawableSize();
    const PixelRect area = gameArea();
    // Both caches are cleared of stale entries before anything is drawn. The upload counters are
    // read after that, and the differences at the end are this frame's share.
    textures_.collect();
    meshes_.collect(frame_);
    const int meshUploadsBefore = meshes_.uploads();
    const std::uint64_t meshUploadVerticesBefore = meshes_.uploadedVertices();
    stats_.drawCalls = 0;

    // Gathered once and shared by all cameras, so a change to the scene's lists made in an
    // afterDraw handler does not reach the cameras still to come in this frame.
    const SceneContents scene = SceneContents::gather(runtime);
    const LightUniforms lights = gatherLights(scene.lights);
    target_.begin(size.width, size.height);

    // The bars first, over the whole frame; then everything else in the game area only.
    glViewport(0, 0, size.width, size.height);
    // glClear ignores the viewport but obeys the scissor, the colour mask and the depth mask. All
    // three are opened here; a scissor left on would keep the bar colour out of the bars.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(barColor.r, barColor.g, barColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(area.x, area.y, area.width, area.height);
    // From here on the scissor keeps each camera's clear inside the game area, so the bars survive
    // it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    // With no camera nothing would clear the game area, and it would keep the bar colour; it is
    // made black instead.
    if (scene.cameras.empty()) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (Camera* camera : scene.cameras) {
        drawCamera(*camera, scene, lights);
        // Handlers run while the frame is unfinished and may read it back, which resolves the
        // target. So the target is told that drawing resumes before the next camera or the
        // interface draws.
        camera->afterDraw.invoke();
        target_.drawingResumes();
    }
    drawUi(ui, area);
    glDisable(GL_SCISSOR_TEST);
    target_.frameDrawn();
    // The first frame is shown at once, so the first swap has a picture;
    // each later one is shown by the next frame's draw.
    if (frame_ == 1) target_.present();

    ++stats_.frames;
    stats_.meshUploads = meshes_.uploads() - meshUploadsBefore;
    stats_.meshUploadVertices = meshes_.uploadedVertices() - meshUploadVerticesBefore;
    // The cache keeps running totals. If the baseline was 500 rows and the total is now 620, this
    // frame uploaded 120, and 620 becomes the next baseline.
    stats_.textureUploadRows = textures_.rowsUploaded() - rowsUploadedBefore_;
    rowsUploadedBefore_ = textures_.rowsUploaded();
    stats_.textureRowsUploaded = textures_.rowsUploaded();
    stats_.textureUploads = textures_.uploads();
    gl::checkGl("drawing a frame");
    // Last of all, so handlers find the statistics of this frame complete.
    frameDrawn.invoke();
}

// Puts directional lights before point lights, each group in scene order, and ignores other types.
// When there are too many, point lights are dropped first: with a limit of 4, three directional
// and two point lights leave out the second point light.
GlRenderer::LightUniforms GlRenderer::gatherLights(const std::vector<Light*>& lights) {
    std::vector<const Light*> chosen;
    for (const Light* light : lights)
        if (light->type == LightType::Directional) chosen.push_back(light);
    for (const Light* light : lights)
        if (light->type == LightType::Point) chosen.push_back(light);
    if (chosen.size() > static_cast<size_t>(Light::kMaxLights) && !warnedLights_) {
        log::warning(std::to_string(chosen.size()) + " lights are on; only the first " +
                     std::to_string(Light::kMaxLights) + " light the scene");
        warnedLights_ = true;
    }
    LightUniforms out;
    out.count = std::min(static_cast<int>(chosen.size()), Light::kMaxLights);
    for (int i = 0; i < out.count; ++i) {
        const Light& light = *chosen[static_cast<size_t>(i)];
        const Transform& t = light.transform();
        // The w component tells the two kinds apart: 0 with the direction towards the light
        // (against its forward axis), 1 with a position in the world.
        out.position[i] = light.type == LightType::Directional ? Vec4(-t.forward(), 0.0f)
                                                               : Vec4(t.position(), 1.0f);
        // A negative intensity counts as 0, so a light cannot take brightness away. The range
        // travels in w and is kept above zero.
        const float k = std::max(0.0f, light.intensity);
        out.color[i] = Vec4(light.color.r * k, light.color.g * k, light.color.b * k,
                            std::max(1e-3f, light.range));
    }
    return out;
}

void GlRenderer::drawCamera(Camera& camera, const SceneContents& scene,
                            const LightUniforms& lights) {
    const Transform& t = camera.transform();
    CameraView view;
    view.camera = &camera;
    // The view matrix is applied first, then the projection; vertices are multiplied on the right.
    view.viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    view.position = t.position();
    view.right = t.right();
    view.up = t.up();

    // Clearing depth has no effect while depth writes are off, so they are switched on before the
    // clear.
    glDepthMask(GL_TRUE);
    // Other clear flags clear nothing, and the camera then draws over the colour and depth already
    // there.
    if (camera.clearFlags == CameraClear::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    // Opaque surfaces in walk order, writing depth.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    for (const MeshRenderer* renderer : scene.meshes) {
        // A renderer without a material is drawn here with the default lit one; the blended loop
        // below passes it over.
        const Material& material = renderer->material ? *renderer->material : defaultMaterial_;
        if (!isBlended(material.shader)) drawMesh(*renderer, view, lights);
    }

    // Blended meshes and sprites together: by sorting order, then far to near.
    struct Blended {
        const MeshRenderer* mesh = nullptr;
        const SpriteRenderer* sprite = nullptr;
        int order = 0;
        float distance = 0.0f;
    };
    std::vector<Blended> blended;
    for (const MeshRenderer* renderer : scene.meshes) {
        if (!renderer->material || !isBlended(renderer->material->shader) || !renderer->mesh)
            continue;
        // Sorted by the middle of the mesh's bounds rather than the object's origin, which may lie
        // far from the visible surface. Sprites use their position.
        const Vec3 centre = renderer->transform().transformPoint(renderer->mesh->bounds().center);
        blended.push_back(
            {renderer, nullptr, renderer->sortingOrder, distanceTo(centre, view.position)});
    }
    for (const SpriteRenderer* sprite : scene.sprites)
        blended.push_back({nullptr, sprite, sprite->sortingOrder,
                           distanceTo(sprite->transform().position(), view.position)});
    // For items (order 0, distance 5), (order 0, distance 9) and (order 1, distance 20) the result
    // is 9, 5, 20: order wins over distance. Full ties keep the order of insertion, meshes before
    // sprites, so equal items do not swap between frames.
    std::stable_sort(blended.begin(), blended.end(), [](const Blended& a, const Blended& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.distance > b.distance;
    });
    // Blended surfaces are still hidden by nearer opaque ones but do not hide each other. Writes
    // stay off through particles and halos, and are restored below for whatever clears or draws
    // next.
    glDepthMask(GL_FALSE);
    for (const Blended& item : blended) {
        if (item.mesh) drawMesh(*item.mesh, view, lights);
        if (item.sprite) drawSprite(*item.sprite, view);
    }

    drawParticles(scene, view);
    drawHalos(scene, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::setBlend(Shader shader) {
    switch (shader) {
        case Shader::Lit:
        case Shader::Unlit:
            glDisable(GL_BLEND);
            break;
        case Shader::Transparent:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that an opaque frame stays opaque: drawing alpha 0.5
            // over 1 gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA for both would give 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Shader::Additive:
            glEnable(GL_BLEND);
            // The source is added in full and its alpha does not scale it here; any fading has to
            // be in the colour the shader puts out.
            glBlendFunc(GL_ONE, GL_ONE);
            break;
    }
}

void GlRenderer::setCull(CullMode cull, bool mirrored) {
    if (cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces are clockwise in the world; a mirroring transform turns them round.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void GlRenderer::useMaterial(const Material& material, const Mat4& model, const CameraView& view,
                             const LightUniforms& lights) {
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // gives (0.5, 1, 1) for normals. For a pure rotation it equals the model's own 3x3 part.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    if (material.shader == Shader::Lit) {
        lit_.use();
        lit_.set("u_model", model);
        lit_.set("u_viewProjection", view.viewProjection);
        lit_.set("u_normalMatrix", normalMatrix);
        lit_.set("u_color", material.color);
        lit_.set("_Glossiness", material.GetFloat("_Glossiness"));
        lit_.set("_Metallic", material.GetFloat("_Metallic"));
        lit_.set("u_cameraPosition", view.position);
        const Color& a = RenderSettings::ambientLight;
        lit_.set("u_ambient", Vec3(a.r, a.g, a.b));
        lit_.set("u_lightCount", lights.count);
        // All four array entries are sent each time; u_lightCount says how many of them hold a
        // light. These calls act on the program in use, so lit_.use() has to come first.
        glUniform4fv(lit_.location("u_lightPosition"), 4, &lights.position[0].x);
        glUniform4fv(lit_.location("u_lightColor"), 4, &lights.color[0].x);
        // Indexed by texture unit, in the order of kLitSlots: white for the main texture, the flat
        // normal for the bump map, and transparent for the two extra layers.
        const GLuint fallbacks[] = {white_.get(), flatNormal_.get(), transparent_.get(),
                                    transparent_.get()};
        for (const auto& slot : kLitSlots) {
            lit_.set(slot.scaleOffset, scaleOffset(material, slot.property));
            // The unit is selected before textureOr() runs, because an upload binds its texture on
            // the active unit. The bind that follows then puts the right texture there, and the
            // other units are left alone.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot.unit));
            glBindTexture(GL_TEXTURE_2D,
                          textureOr(material.GetTexture(slot.property), fallbacks[slot.unit]));
        }
        // Back to unit 0, which the other programs sample and where later code binds its textures.
        glActiveTexture(GL_TEXTURE0);
        return;
    }
    namespace src = gl::sources;
    unlit_.use();
    unlit_.set("u_model", model);
    unlit_.set("u_viewProjection", view.viewProjection);
    unlit_.set("u_normalMatrix", normalMatrix);
    unlit_.set("u_color", material.color);
    unlit_.set("_MainTex_ST", scaleOffset(material, "_MainTex"));
    // The three remaining shaders share one program and differ by u_mode; the blend state that
    // goes with each is set separately in setBlend().
    const int mode = material.shader == Shader::Unlit      ? src::kUnlitOpaque
                     : material.shader == Shader::Additive ? src::kUnlitAdditive
                                                           : src::kUnlitAlpha;
    unlit_.set("u_mode", mode);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureOr(material.GetTexture("_MainTex"), white_.get()));
}

void GlRenderer::drawMesh(const MeshRenderer& renderer, const CameraView& view,
                          const LightUniforms& lights) {
    // Without GPU buffers there is nothing to draw; leaving here changes no draw state and does
    // not count a draw call.
    const gl::GpuMesh* gpu = meshes_.prepare(renderer, frame_);
    if (!gpu) return;
    const Material& material = renderer.material ? *renderer.material : defaultMaterial_;
    const Mat4 model = renderer.transform().localToWorldMatrix();
    useMaterial(material, model, view, lights);
    setBlend(material.shader);
    // A negative determinant means the transform mirrors and reverses the triangles' winding.
    // Scale (-1, 1, 1) gives -1 and flips the front face; (-1, -1, 1) gives 1 and does not.
    setCull(material.cull, glm::determinant(glm::mat3(model)) < 0.0f);
    // A blended overlay often lies exactly on the surface it marks (a copy of the
    // same mesh): pulling it a hair towards the camera keeps it from flickering.
    const bool overlay = isBlended(material.shader);
    if (overlay) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -1.0f);
    }
    glBindVertexArray(gpu->vertexArray.get());
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    // Switched off again at once, or the opaque meshes and sprites drawn later would be shifted in
    // depth too.
    if (overlay) glDisable(GL_POLYGON_OFFSET_FILL);
    ++stats_.drawCalls;
}

// --- read-back -----------------------------------------------------------------

Image GlRenderer::readPixels(int x, int y, int width, int height) {
    // Callers count from the lower left corner of the game area, while GL counts from that of the
    // whole frame, so the area's origin is added.
    const PixelRect area = gameArea();
    return readRect(x + area.x, y + area.y, width, height, area);
}

Image GlRenderer::readFrame() {
    // The limit is the whole frame here, so the bars are part of the picture.
    const PixelSize frame = window_.drawableSize();
    return readRect(0, 0, frame.width, frame.height, PixelRect{0, 0, frame.width, frame.height});
}

void GlRenderer::readPixelsInto(int x, int y, int width, int height,
                                std::vector<std::uint8_t>& rgba) {
    const PixelRect area = gameArea();
    readRectInto(x + area.x, y + area.y, width, height, area, rgba);
}

void GlRenderer::readRectInto(int x, int y, int width, int height, const PixelRect& within,
                              std::vector<std::uint8_t>& rgba) {
    // Negative sizes count as 0, and the buffer is resized to exactly width * height * 4 bytes.
    // Its old contents are overwritten either by GL or by the zeros below.
    width = std::max(0, width);
    height = std::max(0, height);
    rgba.resize(static_cast<size_t>(width) * height * 4);
    // The overlap of the request and the permitted area, with x1 and y1 one past the end.
    const int x0 = std::max(within.x, x), y0 = std::max(within.y, y);
    const int x1 = std::min(within.x + within.width, x + width),
              y1 = std::min(within.y + within.height, y + height);
    const bool inside = x0 == x && y0 == y && x1 == x + width && y1 == y + height;
    // Only a rectangle that reaches past the game area has pixels GL does not write.
    if (!inside) std::fill(rgba.begin(), rgba.end(), std::uint8_t{0});
    if (x1 <= x0 || y1 <= y0) return;

    target_.resolveForReading();
    // GL writes the part inside straight into its place in the rows.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // When only part is read, GL must step a full requested row between lines; 0 means rows as
    // wide as the read itself. For x = -2, width 4 and an area starting at 0, two pixels are read
    // per row, starting 2 pixels (8 bytes) in.
    glPixelStorei(GL_PACK_ROW_LENGTH, inside ? 0 : width);
    std::uint8_t* at = rgba.data() + (static_cast<size_t>(y0 - y) * width + (x0 - x)) * 4;
    glReadPixels(x0, y0, x1 - x0, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, at);
    // readRect() reads into a tightly packed buffer of its own, so a row length left set here
    // would spread its rows past the end.
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    // A failed read gives zeros throughout rather than stale or partial pixels.
    if (!gl::checkGl("reading the frame back")) std::fill(rgba.begin(), rgba.end(), 0);
}

// Reads only the overlap into a temporary RGBA buffer, then copies it into place as RGB. An empty
// request, no overlap or a GL error returns the image without any copied pixels.
Image GlRenderer::readRect(int x, int y, int width, int height, const PixelRect& within) {
    Image image(std::max(0, width), std::max(0, height), 3);
    if (image.empty()) return image;
    const int x0 = std::max(within.x, x), y0 = std::max(within.y, y);
    const int x1 = std::min(within.x + within.width, x + width),
              y1 = std::min(within.y + within.height, y + height);
    if (x1 <= x0 || y1 <= y0) return image;

    target_.resolveForReading();
    const int w = x1 - x0, h = y1 - y0;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (!gl::checkGl("reading the frame back")) return image;
    // GL gives the bottom row first; the image wants the top row first.
    for (int row = 0; row < h; ++row) {
        const int frameY = y0 + row;
        // For y = 10 and height 4 the frame rows are 10 to 13: row 10 goes to image row 3 and row
        // 13 to image row 0. It counts from the requested rectangle, not the clipped one, so a
        // cut-off request keeps its pixels in the right place.
        const int imageRow = (y + height - 1) - frameY;
        std::uint8_t* out = image.row(imageRow) + static_cast<size_t>(x0 - x) * 3;
        const std::uint8_t* in = rgba.data() + static_cast<size_t>(row) * w * 4;
        // Copies red, green and blue and skips alpha: the source moves on 4 bytes a pixel, the
        // image 3.
        for (int col = 0; col < w; ++col, in += 4, out += 3) std::memcpy(out, in, 3);
    }
    return image;
}

}  // namespace clay
