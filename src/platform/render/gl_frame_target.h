// Where the renderer draws a frame: a multisampled framebuffer of our own
// (smooth 3D edges), resolved into a plain one that read-back reads and that
// is copied into the window at the end of the frame. Samples are asked for
// when the target is made (4 by default) and limited to what the driver
// offers (GL_MAX_SAMPLES); with fewer than 2, or when the driver cannot make
// the buffers, the frame is drawn straight into the window's framebuffer, with
// one information line and no warning. The window's own framebuffer is not
// asked for samples: Mesa's offscreen pbuffer accepts a 4-sample
// configuration but reads back unsmoothed, while a framebuffer of our own
// behaves the same in a window and offscreen. Resolving into RGBA8 also keeps
// read-back independent of the window's pixel format.
//
// Per frame: begin(size) (made again when the size changes) binds the frame
// for drawing; resolveForReading() makes what has been drawn so far readable
// (an afterDraw hook may read in the middle of a frame) and leaves drawing
// bound to the frame; frameDrawn() marks the frame as one to show, and
// present() resolves it and copies it into the window. The renderer presents
// a frame at the start of the next one, once the GPU has finished it: on
// Mesa's software renderer the resolve makes the calling thread wait until
// the frame is rasterized, and asked for at once it would stall the main
// thread on every frame it draws. A read after the frame, or a second read
// with nothing drawn in between, reads the resolved picture as it is; the
// renderer calls drawingResumes() when it may draw again after handing the
// frame to a hook that reads.
// In order: the main loop swaps and marks the frame just drawn with a fence
// (Renderer::waitForPreviousFrame()); the next draw first waits on that fence
// (GlRenderer::waitForMarkedFrame()), then begin() presents the finished
// frame and drawing of the new one starts. Only the very first frame is
// presented at once, so the first swap has a picture.
// The resolve ignores the scissor (the target switches it off around it and
// back); the copy into the window is made under a scissor over the whole
// frame, which Mesa draws as a textured quad queued with the rest, where an
// unscissored copy is done on the CPU after waiting for the frame.
// Needs the GL context current; main thread only.
#pragma once

#include "platform/render/gl.h"

namespace clay::gl {

class FrameTarget {
public:
    explicit FrameTarget(int samplesAsked = 4) : samplesAsked_(samplesAsked) {}

    // Samples per pixel of the frame being drawn (0: straight into the window).
    int samples() const { return samples_; }
    int samplesAsked() const { return samplesAsked_; }

    void begin(int width, int height);
    void resolveForReading();
    void drawingResumes() { readable_ = false; }
    void frameDrawn() { shown_ = false; }
    // Whether a drawn frame waits for present().
    bool hasUnshownFrame() const { return multisampled_ && !shown_; }
    void present();

private:
    bool make(int width, int height);
    void blit(GLuint from, GLuint to);

    int samplesAsked_;
    int samples_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool givenUp_ = false;   // the driver could not make the buffers: no more tries
    bool readable_ = false;  // the resolved picture holds everything drawn so far
    bool shown_ = true;      // the last frame drawn is in the window (or there is none)
    Framebuffer multisampled_;
    Renderbuffer colour_;
    Renderbuffer depth_;
    Framebuffer resolved_;
    Renderbuffer resolvedColour_;
};

}  // namespace clay::gl
