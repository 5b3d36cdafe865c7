// A test fixture with an offscreen window, a GL renderer and a scene harness.
// No GL context is a failure, never a skip: CI has Mesa's software renderer.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/core/image.h"
#include "platform/core/screen.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/window.h"
#include "platform/runtime/harness.h"

namespace clay::testing {

class GlSceneTest : public ::testing::Test {
public:
    static constexpr int kWidth = 126;  // the portrait design's shape: no bars
    static constexpr int kHeight = 224;

protected:
    void SetUp() override {
        window_ =
            Window::open({.title = "test", .width = kWidth, .height = kHeight, .offscreen = true});
        ASSERT_NE(window_, nullptr) << "no OpenGL ES 3.0 context offscreen";
        renderer_ = GlRenderer::create(*window_);
        ASSERT_NE(renderer_, nullptr) << "the renderer's shaders did not build";
        harness_ = std::make_unique<SceneHarness>();
    }

    void TearDown() override {
        harness_.reset();
        renderer_.reset();
        window_.reset();
        Screen::reset();
    }

    Runtime& runtime() { return harness_->runtime(); }
    GlRenderer& renderer() { return *renderer_; }
    SceneHarness& harness() { return *harness_; }

    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<SceneHarness> harness_;
};

// An offscreen window of the test's own size (and multisampling) with its renderer.
struct OffscreenGl {
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;

    OffscreenGl(int width, int height, int samples = 4) {
        window =
            Window::open({.title = "test", .width = width, .height = height, .offscreen = true});
        if (window) renderer = GlRenderer::create(*window, samples);
    }
    ~OffscreenGl() {
        renderer.reset();
        window.reset();
        Screen::reset();
    }
};

// The pixel at (x, y) counted from the bottom-left, in an image stored top row first.
inline Color32 pixelAt(const Image& image, int x, int y) {
    const std::uint8_t* p =
        image.row(image.height - 1 - y) + static_cast<size_t>(x) * image.channels;
    return {p[0], p[1], p[2], 255};
}

inline bool near(Color32 a, Color32 b, int tolerance = 2) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

inline std::string describe(Color32 c) {
    std::ostringstream text;
    text << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
    return text.str();
}

}  // namespace clay::testing
