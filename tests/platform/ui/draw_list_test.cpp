/*
 * Checks the draw list that the interface produces: what is drawn, in what order, where and in
 * which colour. Each test builds a scene, asks the harness for its list and lets quads() turn the
 * indexed batches into one entry per rectangle, so expectations can be written as plain bounds.
 * Positions in the list are pixels, with canvas scale already applied.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/draw_list_builder.h"
#include "platform/ui/raw_image.h"
#include "ui_test_scene.h"

namespace clay::ui {
namespace {

// The bounds and colour of each quad, in drawing order.
struct Quad {
    Rect bounds;
    Color color;
    Texture* texture;
};

// Walks the batches in order and takes every six indices, two triangles, as one quad. It relies on
// each batch holding whole quads of a single colour, because only the first vertex's colour is
// kept.
std::vector<Quad> quads(const UiDrawList& list) {
    std::vector<Quad> out;
    for (const auto& batch : list.batches) {
        for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
            // Starting with the corners inside out lets the first point set both of them.
            Vec2 lo{1e9f}, hi{-1e9f};
            for (std::uint32_t k = 0; k < 6; ++k) {
                const Vec2 p = list.vertices[list.indices[i + k]].position;
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            out.push_back({Rect::fromMinMax(lo, hi), list.vertices[list.indices[i]].color,
                           batch.texture.get()});
        }
    }
    return out;
}

TEST(DrawList, CanvasesInOrderParentsBeforeChildrenInWindowPixels) {
    UiHarness h(540, 960);
    Texture texture(8, 8);
    h.build([&](Runtime& rt) {
        // Created first but given the higher order, so the result depends on sorting and not on
        // creation.
        Canvas& top = createCanvas(rt, "Top", 1);
        Canvas& low = createCanvas(rt, "Low", 0);
        box(rt, "Overlay", &top.object(), {0, 0}, {100, 100});
        SceneObject& panel = box(rt, "Panel", &low.object(), {0, 0}, {400, 200}, {0, 0});
        SceneObject& picture = createElement(rt, "Picture", &panel, {10, 10}, {50, 50}, {0, 0});
        auto& raw = picture.addComponent<RawImage>();
        raw.texture = Handle<Texture>(&texture);
        raw.color = Color{1, 0, 0, 1};
        box(rt, "Later", &low.object(), {0, 0}, {20, 20}, {1, 1});
    });
    const auto q = quads(h.drawList());
    ASSERT_EQ(q.size(), 4u);
    expectNear(q[0].bounds, {0, 0, 200, 100});  // Panel (scale 0.5)
    expectNear(q[1].bounds, {5, 5, 25, 25});    // its Picture, over it
    EXPECT_EQ(q[1].texture, &texture);
    EXPECT_EQ(q[1].color, (Color{1, 0, 0, 1}));
    expectNear(q[2].bounds, {530, 950, 10, 10});  // Later: a later sibling of Panel
    // Centred 100-unit box at scale 0.5: 540 / 2 - 25 = 245 across and 960 / 2 - 25 = 455 up.
    expectNear(q[3].bounds, {245, 455, 50, 50});  // the higher canvas last
    EXPECT_EQ(q[0].texture, nullptr);
}

TEST(DrawList, GroupAlphaAndTintMultiplyAndInvisibleThingsAreLeftOut) {
    UiHarness h;
    Image* faded = nullptr;
    h.build([&](Runtime& rt) {
        Canvas& canvas = createCanvas(rt, "Canvas");
        SceneObject& group = createStretched(rt, "Group", &canvas.object());
        // Applies to Faded alone, the only child of this group; the objects below hang directly
        // under the canvas.
        group.addComponent<CanvasGroup>().alpha = 0.5f;
        faded = box(rt, "Faded", &group, {0, 0}, {10, 10}).getComponent<Image>();
        faded->color = Color{1, 1, 1, 0.8f};
        faded->setTint(Color{0.5f, 1, 1, 1});
        // Three separate reasons to be left out: a fully transparent colour, an inactive object
        // and a disabled component.
        box(rt, "Clear", &canvas.object(), {0, 0}, {10, 10}).getComponent<Image>()->color =
            Color::clear();
        box(rt, "Hidden", &canvas.object(), {0, 0}, {10, 10}).setActive(false);
        box(rt, "Off", &canvas.object(), {0, 0}, {10, 10}).getComponent<Image>()->setEnabled(false);
    });
    const auto q = quads(h.drawList());
    ASSERT_EQ(q.size(), 1u);
    // Alpha is 0.8 x 0.5 from the group x 1 from the tint. Red is halved only by the tint, as
    // group alpha leaves the colour channels alone.
    EXPECT_NEAR(q[0].color.a, 0.4f, 1e-6f);
    EXPECT_NEAR(q[0].color.r, 0.5f, 1e-6f);
}

TEST(DrawList, SlicedImageUsesTheSpriteBorderInInterfaceUnits) {
    UiHarness h;
    Texture texture(64, 64);
    h.build([&](Runtime& rt) {
        Canvas& canvas = createCanvas(rt, "Canvas");
        auto* image =
            box(rt, "Frame", &canvas.object(), {0, 0}, {300, 100}, {0, 0}).getComponent<Image>();
        image->sprite =
            Sprite::whole(texture, 200.0f);  // 200 sprite pixels a unit: borders count half
        // Set after the sprite is assigned, since that assignment replaces the whole sprite along
        // with its border.
        image->sprite.border = {16, 16, 16, 16};
        image->type = Image::Type::Sliced;
    });
    const auto q = quads(h.drawList());
    ASSERT_EQ(q.size(), 9u);
    // Each 16-pixel border becomes 8 units. Slices run from the lower left corner to the upper
    // right, where the last one starts at 300 - 8 = 292 and 100 - 8 = 92.
    expectNear(q[0].bounds, {0, 0, 8, 8});
    expectNear(q[8].bounds, {292, 92, 8, 8});
}

}  // namespace
}  // namespace clay::ui
