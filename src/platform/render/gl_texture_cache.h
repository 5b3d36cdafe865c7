// The GPU side of Textures. prepare() uploads a texture on its first use and
// afterwards only the band of rows applied since the last upload
// (glTexSubImage2D of rows first..last); parameter changes (wrap, filter) are
// set on the GL texture when they differ. Mipmaps are made only for textures
// that ask for them, again after each upload. Entries are keyed by the
// texture's checked handle: collect() deletes the GL names of textures that
// have gone, and a slot reused by a new texture never finds the old entry.
// The cache owns every GL name; Texture::glName only mirrors it.
// Needs the GL context current; main thread only.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/gl.h"
#include "platform/render/texture.h"

namespace clay::gl {

class TextureCache {
public:
    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL texture holding `texture` as applied; 0 when it cannot be made.
    GLuint prepare(Texture& texture);
    void collect();
    void clear() { entries_.clear(); }

    std::uint64_t rowsUploaded() const { return rowsUploaded_; }
    std::uint64_t uploads() const { return uploads_; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Handle<Texture> texture;
        TextureName name;
        WrapMode wrap = WrapMode::Clamp;
        FilterMode filter = FilterMode::Bilinear;
    };
    void applyParameters(Entry& entry, const Texture& texture);
    void upload(Texture& texture, bool create);

    std::unordered_map<std::uint32_t, Entry> entries_;  // by trackSlot()
    GLint maxSize_ = 2048;
    std::uint64_t rowsUploaded_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace clay::gl
