// The renderer that draws nothing still tells cameras their frame is done.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/runtime/harness.h"

namespace clay {
namespace {

// The cameras are created in another order than their depths, so the expected order can only come
// from sorting. The inactive one has depth 0, between the other two, where a wrong call would
// show.
TEST(NullRenderer, RunsAfterDrawHooksInCameraDepthOrderAndReadsBlack) {
    SceneHarness harness;
    std::vector<std::string> order;
    harness.build([&](Runtime& rt) {
        for (auto [name, depth] : {std::pair{"front", 2.0f}, {"back", -1.0f}, {"off", 0.0f}}) {
            auto& camera = rt.createObject(name).addComponent<Camera>();
            camera.depth = depth;
            // The hook keeps its own copy of the name because it runs in render(), long after this
            // loop has ended.
            camera.afterDraw.add([&order, n = std::string(name)] { order.push_back(n); });
        }
    });
    harness.runtime().findRoot("off")->setActive(false);
    NullRenderer renderer;
    int frames = 0;
    renderer.frameDrawn.add([&] { ++frames; });
    EXPECT_EQ(Renderer::current(), &renderer);

    renderer.render(harness.runtime());
    EXPECT_EQ(order, (std::vector<std::string>{"back", "front"}));
    EXPECT_EQ(frames, 1);

    const Image image =
        harness.runtime().findRoot("front")->getComponent<Camera>()->readPixels(5, 5, 3, 2);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    // 3 x 2 pixels at three bytes each make 18 zero bytes.
    EXPECT_EQ(image.pixels, std::vector<std::uint8_t>(18, 0));
}

}  // namespace
}  // namespace clay
