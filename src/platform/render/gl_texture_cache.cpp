/*
 * Keeps one GL texture for each Texture it has prepared, filed by track slot and checked against
 * the stored handle. prepare() drives the rest: it discards a stale entry, then creates the GL
 * texture in full or refreshes what changed. applyParameters() and upload() act on whatever is
 * bound to GL_TEXTURE_2D, so prepare() binds first. When nothing changed it binds nothing, so a
 * caller must bind the returned name itself.
 */
#include "platform/render/gl_texture_cache.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace clay::gl {
namespace {
// Must agree with glInternalFormat(): GL ES takes GL_RGBA8 only with GL_RGBA and GL_RGB8 only with
// GL_RGB.
GLenum glFormat(TextureFormat format) {
    return format == TextureFormat::RGBA8 ? GL_RGBA : GL_RGB;
}
GLenum glInternalFormat(TextureFormat format) {
    return format == TextureFormat::RGBA8 ? GL_RGBA8 : GL_RGB8;
}
}  // namespace

TextureCache::TextureCache() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
}

void TextureCache::applyParameters(Entry& entry, const Texture& texture) {
    const GLint wrap = texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const bool smooth = texture.filterMode == FilterMode::Bilinear;
    GLint minFilter = smooth ? GL_LINEAR : GL_NEAREST;
    // Mipmapped minification needs its own filter values; magnification has no mipmapped form, so
    // it keeps the plain ones.
    if (texture.mipmaps()) minFilter = smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    entry.wrap = texture.wrapMode;
    entry.filter = texture.filterMode;
}

void TextureCache::upload(Texture& texture, bool create) {
    const auto& pending = texture.pendingUpload();
    const GLenum format = glFormat(texture.format());
    int first = 0, last = texture.height() - 1;
    // The band is clamped to the image: with 256 rows, a band of 250..300 sends 250..255, six
    // rows. An empty band keeps first above last and sends nothing.
    if (!create && !pending.whole) {
        first = std::max(0, pending.firstRow);
        last = std::min(texture.height() - 1, pending.lastRow);
    }
    if (create) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glInternalFormat(texture.format())),
                     texture.width(), texture.height(), 0, format, GL_UNSIGNED_BYTE,
                     texture.data().data());
    } else if (first <= last) {
        // Rows run bottom to top in both the texture and GL, so row r is GL row r.
        const size_t rowBytes = static_cast<size_t>(texture.width()) * texture.channels();
        // The source pointer skips the rows below the band: 64 pixels of 4 channels make 256 bytes
        // a row, so a band from row 10 starts at byte 2560.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width(), last - first + 1, format,
                        GL_UNSIGNED_BYTE, texture.data().data() + rowBytes * first);
    }
    if (first <= last) {
        rowsUploaded_ += static_cast<std::uint64_t>(last - first + 1);
        ++uploads_;
        // Only level 0 was written, so the smaller levels must be rebuilt or distant draws would
        // show the old pixels.
        if (texture.mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
    }
    // Without this the next prepare() would send the same rows again.
    texture.clearPendingUpload();
}

GLuint TextureCache::prepare(Texture& texture) {
    const Handle<Texture> handle(&texture);
    auto it = entries_.find(texture.trackSlot());
    if (it != entries_.end() && !(it->second.texture == handle)) {
        entries_.erase(it);  // the slot's old texture has gone; its GL name goes with it
        it = entries_.end();
    }
    if (it == entries_.end()) {
        if (texture.width() > maxSize_ || texture.height() > maxSize_) {
            log::warning("Texture '" + texture.name + "' (" + std::to_string(texture.width()) +
                         " x " + std::to_string(texture.height()) + ") exceeds the GPU's " +
                         std::to_string(maxSize_) + " pixels; drawn white");
            // No entry is stored, so a later call tests the size afresh.
            return 0;
        }
        Entry entry;
        entry.texture = handle;
        entry.name = makeTexture();
        glBindTexture(GL_TEXTURE_2D, entry.name.get());
        applyParameters(entry, texture);
        upload(texture, true);
        checkGl("uploading texture '" + texture.name + "'");
        it = entries_.emplace(texture.trackSlot(), std::move(entry)).first;
    } else {
        Entry& entry = it->second;
        const auto& pending = texture.pendingUpload();
        const bool changed = pending.whole || pending.firstRow <= pending.lastRow;
        const bool parameters =
            entry.wrap != texture.wrapMode || entry.filter != texture.filterMode;
        if (changed || parameters) {
            glBindTexture(GL_TEXTURE_2D, entry.name.get());
            if (parameters) applyParameters(entry, texture);
            if (changed) upload(texture, false);
        }
    }
    texture.glName = it->second.name.get();
    return it->second.name.get();
}

void TextureCache::collect() {
    // prepare() only replaces a stale entry when a new texture takes its slot; this sweep frees
    // those whose slot stays unused.
    std::erase_if(entries_, [](const auto& item) { return !item.second.texture; });
}

}  // namespace clay::gl
