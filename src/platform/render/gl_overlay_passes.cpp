// The GlRenderer's streamed passes: sprites in the world, particles and halos
// as additive billboards, and the interface's draw list over the frame.
#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/gl_shader_sources.h"
#include "platform/render/halo.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/scene_contents.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui_draw_list.h"
#include "platform/render/window.h"

namespace clay {
namespace {
constexpr int kBillboardFloats = 10;  // centre 3, corner 2, half size 1, colour 4
// The corners run round the quad, so the index pattern 0, 1, 2, 0, 2, 3 used by bindQuadIndices()
// splits it along one diagonal. Changing this order means changing that pattern too.
constexpr float kCorners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

// Appends four vertices, 40 floats, that share one centre and differ only in their corner signs.
// The quad has no orientation yet: drawBillboards() supplies the camera's right and up vectors as
// uniforms. The order of the values must match the billboard layout set in GlRenderer::init().
void pushBillboard(std::vector<float>& out, const Vec3& centre, float halfSize, const Color& c) {
    for (const auto& corner : kCorners) {
        const float v[kBillboardFloats] = {centre.x, centre.y, centre.z, corner[0], corner[1],
                                           halfSize, c.r,      c.g,      c.b,       c.a};
        out.insert(out.end(), v, v + kBillboardFloats);
    }
}
}  // namespace

void GlRenderer::drawSprite(const SpriteRenderer& renderer, const CameraView& view) {
    Texture* texture = renderer.sprite.texture.get();
    // Leaving here on an empty sprite also keeps the divisions by the texture's size below from
    // running without a texture.
    if (!texture || renderer.sprite.width <= 0.0f || renderer.sprite.height <= 0.0f) return;
    Vec3 corners[4];
    renderer.localCorners(corners);
    const Sprite& s = renderer.sprite;
    const float tw = static_cast<float>(texture->width()),
                th = static_cast<float>(texture->height());
    // The sprite's rectangle is in texels, UVs run from 0 to 1. With x = 32 and width = 16 in a
    // texture 128 wide, u0 is 0.25 and u1 is 0.375.
    const float u0 = s.x / tw, v0 = s.y / th, u1 = (s.x + s.width) / tw, v1 = (s.y + s.height) / th;
    // Paired by index with the corners from localCorners(), so both must go round the quad in the
    // same order.
    const Vec2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    float vertices[4 * 12];
    for (int i = 0; i < 4; ++i) {
        float* v = vertices + i * 12;
        // Position, normal, uv and tangent, the same 12 floats as the mesh layout, because the
        // sprite goes through the mesh vertex shader. Normal and tangent are constant in the
        // sprite's own plane.
        const float values[12] = {
            corners[i].x, corners[i].y, corners[i].z, 0, 0, -1, uvs[i].x, uvs[i].y, 1, 0, 0, 1};
        std::copy(values, values + 12, v);
    }
    const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};

    Material material(Shader::Transparent);
    material.color = renderer.color;
    const Mat4 model = renderer.transform().localToWorldMatrix();
    // The lights can be empty because a Transparent material takes the unlit branch, which doesn't
    // read them.
    useMaterial(material, model, view, {});
    // Must follow useMaterial(), which binds the temporary material's own _MainTex or white to
    // unit 0 and leaves that unit active; this puts the sprite's texture in its place.
    glBindTexture(GL_TEXTURE_2D, textureOr(texture, white_.get()));
    setBlend(Shader::Transparent);
    setCull(CullMode::Off, false);
    glBindVertexArray(spriteStream_.vertexArray.get());
    // The vertex array remembers its element buffer but not the GL_ARRAY_BUFFER binding, so only
    // the vertex buffer has to be bound again before the uploads.
    glBindBuffer(GL_ARRAY_BUFFER, spriteStream_.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++stats_.drawCalls;
}

void GlRenderer::bindQuadIndices(size_t quads) {
    // Bound with the billboard vertex array, which keeps the element buffer binding.
    if (quads <= quadIndexCapacity_) return;
    // Doubling keeps a slowly growing count from rebuilding the buffer each time: from a capacity
    // of 100, a request for 120 quads makes 200, and one for 500 makes 500.
    const size_t capacity = std::max<size_t>(quads, quadIndexCapacity_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(capacity * 6);
    for (std::uint32_t q = 0; q < capacity; ++q) {
        // Each quad owns four consecutive vertices, so quad 2 starts at 8 and gives 8, 9, 10, 8,
        // 10, 11. The pattern doesn't depend on the vertex data, which is why the buffer can be
        // kept between draws.
        const std::uint32_t b = q * 4;
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    quadIndexCapacity_ = capacity;
}

// Draws the whole list in one call. A texture of 0 means plain colour; white is still bound then,
// so the sampler has a valid texture.
void GlRenderer::drawBillboards(const std::vector<float>& vertices, GLuint texture,
                                const CameraView& view) {
    const size_t quads = vertices.size() / (4 * kBillboardFloats);
    if (quads == 0) return;
    billboard_.use();
    billboard_.set("u_viewProjection", view.viewProjection);
    billboard_.set("u_cameraRight", view.right);
    billboard_.set("u_cameraUp", view.up);
    billboard_.set("u_textured", texture != 0 ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : white_.get());
    // Additive blending gives the same sum in any order, so the quads need no sorting.
    setBlend(Shader::Additive);
    setCull(CullMode::Off, false);
    glBindVertexArray(billboardStream_.vertexArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, billboardStream_.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STREAM_DRAW);
    // Only valid while the billboard vertex array is bound, since the upload goes to whichever
    // element buffer that array holds.
    bindQuadIndices(quads);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++stats_.drawCalls;
}

// One draw call per emitter that has particles, because the texture and the size and colour over
// age belong to the emitter.
void GlRenderer::drawParticles(const SceneContents& scene, const CameraView& view) {
    for (const ParticleEmitter* emitter : scene.emitters) {
        if (emitter->particles().empty()) continue;
        scratch_.clear();
        for (const Particle& p : emitter->particles()) {
            // Age as a fraction of the lifetime: 0.5 s into a life of 2 s gives 0.25.
            const float age = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            pushBillboard(scratch_, p.position, emitter->sizeAt(age) * 0.5f, emitter->colorAt(age));
        }
        Texture* texture = emitter->texture.get();
        drawBillboards(scratch_, texture ? textures_.prepare(*texture) : 0, view);
    }
}

void GlRenderer::drawHalos(const SceneContents& scene, const CameraView& view) {
    scratch_.clear();
    // The halos share one untextured batch. Their size is passed on unhalved, unlike a particle's,
    // so it acts as a radius; a negative one becomes 0 and covers nothing.
    for (const Halo* halo : scene.halos)
        pushBillboard(scratch_, halo->transform().position(), std::max(0.0f, halo->size),
                      halo->color);
    drawBillboards(scratch_, 0, view);
}

void GlRenderer::drawUi(const UiDrawList& ui, const PixelRect& area) {
    if (ui.batches.empty() || ui.indices.empty()) return;
    const size_t vertexCount = ui.vertices.size();
    // One index out of range rejects the whole list, since drawing it would read beyond the vertex
    // buffer. The warning appears once, not every frame.
    if (std::any_of(ui.indices.begin(), ui.indices.end(),
                    [vertexCount](std::uint32_t i) { return i >= vertexCount; })) {
        if (!warnedUi_)
            log::warning("The interface's draw list indexes beyond its vertices; not drawn");
        warnedUi_ = true;
        return;
    }
    // The list is in game pixels: the viewport on the game area places it.
    ui_.use();
    ui_.set("u_screenSize", Vec2(static_cast<float>(area.width), static_cast<float>(area.height)));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    setCull(CullMode::Off, false);
    setBlend(Shader::Transparent);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(uiStream_.vertexArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, uiStream_.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(UiVertex)),
                 ui.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(ui.indices.size() * sizeof(std::uint32_t)),
                 ui.indices.data(), GL_STREAM_DRAW);
    // Batches are drawn in list order without a depth test, so later ones cover earlier ones.
    for (const UiBatch& batch : ui.batches) {
        if (batch.indexCount == 0 ||
            static_cast<size_t>(batch.firstIndex) + batch.indexCount > ui.indices.size())
            continue;
        // Clips are in game pixels too; nothing is drawn outside the game area.
        int x0 = 0, y0 = 0, x1 = area.width, y1 = area.height;
        if (batch.clip.enabled) {
            // Rounding outwards keeps pixels that are only partly inside: a clip from 10.4 to 15.6
            // becomes 10 to 16.
            x0 = std::max(x0, static_cast<int>(std::floor(batch.clip.x)));
            y0 = std::max(y0, static_cast<int>(std::floor(batch.clip.y)));
            x1 = std::min(x1, static_cast<int>(std::ceil(batch.clip.x + batch.clip.width)));
            y1 = std::min(y1, static_cast<int>(std::ceil(batch.clip.y + batch.clip.height)));
        }
        if (x1 <= x0 || y1 <= y0) continue;  // clipped away entirely
        glScissor(area.x + x0, area.y + y0, x1 - x0, y1 - y0);
        glBindTexture(GL_TEXTURE_2D, textureOr(batch.texture.get(), white_.get()));
        // The start is a byte offset into the bound element buffer, so firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(batch.firstIndex) *
                                                     sizeof(std::uint32_t)));
        ++stats_.drawCalls;
    }
    // Puts back the scissor of the whole game area and the depth state that this pass changed.
    glScissor(area.x, area.y, area.width, area.height);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace clay
