// A newcomer's first minute at the wheel of "Main Game", at 540 x 960 with
// frames of 0.02 s: New Pot, then strokes on the fresh lump, measured on the
// pot's mesh as the camera shows it (screen pixels, top-left origin). Up
// raises and down lowers from the first stroke; a wall drag pushes in or
// pulls out at the finger, and swells a preset's wall rather than raising a
// ledge; rubbing works the lump without growing it; no
// frame after New Pot shows a shape nobody made; and another body chosen for
// an unshaped lump stands as tall as the lump did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/app_manager.h"
#include "app/shell_scene.h"
#include "platform/app/script_host.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/transform.h"
#include "platform/services/services.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"
#include "scenes/game/main_game/game_at_menu.h"
#include "scenes/game/main_game/main_game.h"
#include "support/temp_folder.h"
#include "wheel/flare_deformer.h"
#include "wheel/touch_control.h"

namespace clay::scenes {
namespace {

// The game at its main menu, with the pot measured as the camera shows it.
class Game : public testing::GameAtMenu {
public:
    void newPot() { tap("NewPotButton", 1.0); }
    TouchControl& touch() { return *g.stage.wheel.touch; }

    // The shown body's vertices in the world, as drawn (the lump blended in).
    std::vector<Vec3> drawn() {
        std::vector<Vec3> points;
        for (FlareDeformer* part : g.stage.wheel.parts) {
            if (!part->object().activeInHierarchy()) continue;
            auto* r = part->getComponent<SkinnedMeshRenderer>();
            const std::vector<Vec3>& v = r->blends() ? r->bakedVertices() : r->mesh->vertices();
            const Mat4 m = part->transform().localToWorldMatrix();
            for (const Vec3& p : v) points.push_back(Vec3(m * Vec4(p, 1.0f)));
        }
        return points;
    }
    Vec2 screenOf(Vec3 world) {
        const Vec3 s = app::mainCamera(h.runtime())->WorldToScreenPoint(world);
        return {s.x, 960.0f - s.y};
    }
    // The highest pixel row the pot reaches, and the lowest.
    float top() {
        float y = 1e9f;
        for (const Vec3& p : drawn()) y = std::min(y, screenOf(p).y);
        return y;
    }
    float bottom() {
        float y = -1e9f;
        for (const Vec3& p : drawn()) y = std::max(y, screenOf(p).y);
        return y;
    }
    // The outer wall's mean radius at a world height, in screen pixels: the
    // outer half of the vertices within a thin slice, all round the pot.
    float wallAt(float worldY) {
        const Vec3 axis = touch().transform().position();
        const float pixelsPerUnit = std::abs(screenOf(axis + Vec3(1, 0, 0)).x - screenOf(axis).x);
        std::vector<float> radii;
        for (const Vec3& p : drawn())
            if (std::abs(p.y - worldY) < 0.012f)
                radii.push_back(std::hypot(p.x - axis.x, p.z - axis.z));
        if (radii.empty()) return 0.0f;
        std::sort(radii.begin(), radii.end());
        double sum = 0;
        for (size_t i = radii.size() / 2; i < radii.size(); ++i) sum += radii[i];
        return static_cast<float>(sum / static_cast<double>(radii.size() - radii.size() / 2)) *
               pixelsPerUnit;
    }
    // The pot's own extent, wherever the stage puts it: its height above its
    // base and its widest radius, in the turning pot's units.
    Vec2 extent() {
        const Mat4 toPot = touch().transform().worldToLocalMatrix();
        Vec2 e{0.0f, 0.0f};
        for (const Vec3& p : drawn()) {
            const Vec3 local = Vec3(toPot * Vec4(p, 1.0f));
            e = glm::max(e, Vec2{std::hypot(local.x, local.z), local.y});
        }
        return e;
    }
    // Where a finger at this screen point touches the pot, in world height.
    float worldHeightUnder(Vec2 point) {
        h.press(point);
        h.frame();
        const float y = touch().initTouchPosition.y;
        h.release();
        h.frames(3);
        return y;
    }
    // A finger pressed at `from`, moved evenly to `to` over `seconds`, lifted.
    void stroke(Vec2 from, Vec2 to, double seconds, const std::function<void()>& eachFrame = {}) {
        h.press(from);
        h.frame();
        const int frames = static_cast<int>(std::lround(seconds / 0.02));
        for (int i = 1; i <= frames; ++i) {
            h.move(from + (to - from) * (static_cast<float>(i) / frames));
            h.frame();
            if (eachFrame) eachFrame();
        }
        h.release();
        h.frames(3);
    }
};

// (The height factor used to start at 1, above the limits 0.1..0.5, so the
// first height edit clamped it to 0.5: either way the pot lost a third.)
TEST(FirstMinute, TheFirstStrokeUpRaisesThePotAndDownLowersItWithoutAJump) {
    struct Case {
        const char* name;
        float from, to;  // screen rows of a stroke of 180 px
        float grows;     // +1 taller, -1 shorter
    };
    for (const Case& c : {Case{"up", 520, 340, 1.0f}, Case{"down", 430, 610, -1.0f}}) {
        Game w;
        w.newPot();
        const float before = w.extent().y;
        float last = w.touch().heightFactor(), largestStep = 0.0f;
        w.stroke({300, c.from}, {300, c.to}, 0.4, [&] {
            largestStep = std::max(largestStep, std::abs(w.touch().heightFactor() - last));
            last = w.touch().heightFactor();
        });
        EXPECT_TRUE(w.touch().scalingMode) << c.name;
        EXPECT_GT(c.grows * (w.extent().y / before - 1.0f), 0.08f)
            << c.name << ": the pot's height " << before << " -> " << w.extent().y;
        EXPECT_LT(largestStep, 0.02f)
            << c.name << ": the height follows the finger, frame by frame";
    }
}

// An 80-pixel drag from just inside the wall outward, or from just outside it
// inward, on either side, quick or slow. (Every key used to start at the
// upper limit, so nothing could be pulled out, and the lump showed each ring
// at another height than the key the finger moved: the wall stayed put.)
TEST(FirstMinute, AWallDragOnTheFreshLumpMovesTheWallTheWayTheFingerGoes) {
    for (const float side : {1.0f, -1.0f})
        for (const double seconds : {0.2, 1.0, 3.0})
            for (const float outward : {1.0f, -1.0f}) {
                SCOPED_TRACE((side > 0 ? "right side, " : "left side, ") +
                             std::string(outward > 0 ? "outward, " : "inward, ") +
                             std::to_string(seconds) + " s");
                Game w;
                w.newPot();
                const float row = 0.5f * (w.top() + w.bottom());
                const float y = w.worldHeightUnder({300, row});
                const float wall = w.wallAt(y);
                ASSERT_GT(wall, 40.0f);
                const float x = 270.0f + side * (wall + (outward > 0 ? -5.0f : 30.0f));
                w.stroke({x, row}, {x + side * outward * 80.0f, row}, seconds);
                EXPECT_GT(outward * (w.wallAt(y) - wall), 20.0f) << wall << " -> " << w.wallAt(y);
            }
}

// Four rubs across the right wall, each pushing in. (They used to wear the
// lump down to the bare cylinder under it, taller with every rub: 80 pixels.)
TEST(FirstMinute, RubbingTheLumpPushesItInAndNeverGrowsIt) {
    Game w;
    w.newPot();
    const float start = w.extent().y;
    const float row = 0.5f * (w.top() + w.bottom());
    const float y = w.worldHeightUnder({330, row});
    const float first = w.wallAt(y);
    float wall = first;
    for (int rub = 0; rub < 4; ++rub) {
        w.stroke({330, row}, {250, row}, 0.5);
        SCOPED_TRACE("rub " + std::to_string(rub + 1));
        EXPECT_NEAR(w.extent().y, start, 0.02f * start) << "the pot's own height";
        EXPECT_LE(w.wallAt(y), wall + 1.0f);
        wall = w.wallAt(y);
    }
    EXPECT_LT(w.touch().currentDeformed, 100.0f) << "the rubs wore the lump";
    EXPECT_LT(wall, first - 20.0f) << "pushed in";
}

// An 80-pixel drag out at the vase's belly swells the wall over a finger's
// breadth: one key's spacing above and below the finger the wall follows by
// more than half as much. (Only the key under the finger used to move: a
// ledge one key high.)
TEST(FirstMinute, AWallDragOnAPresetSwellsTheWallInsteadOfRaisingALedge) {
    Game w;
    w.newPot();
    w.tap("PresetStrip/Element0", 1.0);  // the vase, at height factor 0.5
    const float row = w.top() + 0.55f * (w.bottom() - w.top());
    const int k = 7;  // the key at the finger's height
    const float base = w.g.stage.wheel.parts[0]->transform().position().y;
    auto heightOfKey = [&](int key) {
        return base + static_cast<float>(key) / 15.0f * 2.775285f * w.touch().heightFactor();
    };
    const float heights[] = {heightOfKey(k - 1), heightOfKey(k), heightOfKey(k + 1)};
    float before[3];
    for (int i = 0; i < 3; ++i) before[i] = w.wallAt(heights[i]);
    const float x = 270.0f + before[1] - 5.0f;
    int selected = -1;
    w.stroke({x, row}, {x + 80.0f, row}, 1.0, [&] { selected = w.touch().selectedIndex; });
    ASSERT_EQ(selected, k);
    const float centre = w.wallAt(heights[1]) - before[1];
    EXPECT_GT(centre, 15.0f);
    for (const int i : {0, 2})
        EXPECT_GT(w.wallAt(heights[i]) - before[i], 0.4f * centre)
            << (i == 0 ? "below" : "above") << " the finger; at it " << centre;
}

// From the menu's fresh lump, and again from a preset thrown and left: every
// frame of the second after New Pot shows the pot within the larger of the
// shape before and the fresh lump. (The reset used to bare a cylinder as tall
// as the screen for a third of a second, then bury it in the growing lump.)
TEST(FirstMinute, NoFrameAfterNewPotShowsAShapeNobodyMade) {
    for (const bool fromPreset : {false, true}) {
        SCOPED_TRACE(fromPreset ? "after a preset" : "from the menu's lump");
        Game w;
        if (fromPreset) {
            w.newPot();
            w.tap("PresetStrip/Element0", 1.0);  // the vase
            w.tap("ShapingBackButton", 1.0);
        }
        const Vec2 before = w.extent();
        w.h.tap(ui::rectOf(*w.h.runtime().findAll("NewPotButton").front()));
        Vec2 largest = before;
        for (int frame = 0; frame < 50; ++frame) {
            w.h.frame();
            largest = glm::max(largest, w.extent());
        }
        const Vec2 fresh = w.extent();
        const Vec2 bound = glm::max(before, fresh) + 0.01f;
        EXPECT_LE(largest.x, bound.x) << "width: before " << before.x << ", fresh " << fresh.x;
        EXPECT_LE(largest.y, bound.y) << "height: before " << before.y << ", fresh " << fresh.y;
        EXPECT_GT(w.top(), 300.0f) << "the fresh lump is no column";
    }
}

// A lump fired as it is, then the other bodies under Parts. (They took the
// lump's shape curve at the old height factor 1: columns above the screen.)
TEST(FirstMinute, AnotherBodyForAnUnshapedLumpStandsAsTallAsTheLump) {
    Game w;
    w.newPot();
    const float lump = w.top();
    w.tap("FireButton", 7.5);
    ASSERT_TRUE(w.h.runtime().findAll("CustomizationPanel").front()->activeInHierarchy());
    w.tap("PartsTab", 1.0);
    for (int part = 1; part <= 3; ++part) {
        w.tap("CustomizationStrip/Element" + std::to_string(part), 0.5);
        SCOPED_TRACE("part " + std::to_string(part));
        ASSERT_EQ(w.touch().partID, part);
        EXPECT_NEAR(w.top(), lump, 12.0f);
    }
}

}  // namespace
}  // namespace clay::scenes
