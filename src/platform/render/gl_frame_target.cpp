/*
 * Draws a frame into multisampled buffers, resolves it into a single-sample framebuffer and copies
 * that to the window. begin() first presents a frame still waiting, then remakes the buffers if
 * the size changed. Two flags save work: readable_ skips a resolve already done, and shown_ skips
 * a copy already made. While multisampled_ is empty, drawing goes to framebuffer 0, and resolving
 * and presenting return at once.
 */
#include "platform/render/gl_frame_target.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace clay::gl {
namespace {
// Blits obey the scissor test; a frame copy must not.
class ScissorOff {
public:
    ScissorOff() : was_(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE) { glDisable(GL_SCISSOR_TEST); }
    ~ScissorOff() {
        if (was_) glEnable(GL_SCISSOR_TEST);
    }

private:
    bool was_;
};
}  // namespace

bool FrameTarget::make(int width, int height) {
    multisampled_.reset();
    colour_.reset();
    depth_.reset();
    resolved_.reset();
    resolvedColour_.reset();
    samples_ = 0;
    width_ = width;
    height_ = height;

    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for 4 where the driver offers 2 gives 2.
    const int samples = std::min(samplesAsked_, static_cast<int>(most));
    if (samples < 2) {
        if (samplesAsked_ >= 2)
            log::info("No multisampling here: drawing straight into the window");
        return false;
    }
    checkGl("before making the frame's buffers");  // so what follows is about them alone
    const auto storage = [&](Renderbuffer& buffer, GLsizei count, GLenum format) {
        buffer = makeRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, format, width, height);
    };
    storage(colour_, samples, GL_RGBA8);
    storage(depth_, samples, GL_DEPTH_COMPONENT24);
    // Zero samples makes plain storage. The format matches colour_, because a multisample resolve
    // needs equal formats on both sides.
    storage(resolvedColour_, 0, GL_RGBA8);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    multisampled_ = makeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.get());
    // The status is that of the framebuffer bound now, so it is taken before resolved_ is bound.
    const GLenum drawStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    resolved_ = makeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              resolvedColour_.get());
    const GLenum resolveStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Out of memory and the like land here too: the frame goes to the window instead.
    const bool made = drawStatus == GL_FRAMEBUFFER_COMPLETE &&
                      resolveStatus == GL_FRAMEBUFFER_COMPLETE && glGetError() == GL_NO_ERROR;
    if (!made) {
        log::info(std::to_string(samples) +
                  "x multisampling could not be set up: drawing straight into the window");
        multisampled_.reset();
        colour_.reset();
        depth_.reset();
        resolved_.reset();
        resolvedColour_.reset();
        return false;
    }
    samples_ = samples;
    return true;
}

void FrameTarget::begin(int width, int height) {
    present();  // a frame not yet shown goes to the window before its buffers are reused
    // One failure is final: givenUp_ keeps later frames in the window's framebuffer, whatever
    // their size.
    if (!givenUp_ && (width != width_ || height != height_ || !multisampled_))
        givenUp_ = !make(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? multisampled_.get() : 0);
    readable_ = false;
}

// Leaves both framebuffer bindings changed, so the callers bind again afterwards. Source and
// target rectangles are the same, as a multisample resolve requires.
void FrameTarget::blit(GLuint from, GLuint to) {
    const ScissorOff scissorOff;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void FrameTarget::resolveForReading() {
    if (!multisampled_) return;  // the window's framebuffer is read as it is
    // While readable_ holds, the resolve is skipped, so drawing after a read must be announced
    // with drawingResumes() or the copy stays as it was. The bindings below are set either way.
    if (!readable_) blit(multisampled_.get(), resolved_.get());
    readable_ = true;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, multisampled_.get());
}

void FrameTarget::present() {
    if (!multisampled_ || shown_) return;
    shown_ = true;
    if (!readable_) blit(multisampled_.get(), resolved_.get());
    readable_ = true;
    {
        const bool scissorWas = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        glEnable(GL_SCISSOR_TEST);
        // The box covers the whole frame, so it cuts nothing off. Only the on/off state is put
        // back below; the box stays at this size.
        glScissor(0, 0, width_, height_);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.get());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        if (!scissorWas) glDisable(GL_SCISSOR_TEST);
    }
    // Reads after the frame see the resolved picture; drawing goes on into the frame.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, multisampled_.get());
}

}  // namespace clay::gl
