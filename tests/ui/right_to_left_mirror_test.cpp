#include "ui/right_to_left_mirror.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/services/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "support/temp_folder.h"
#include "ui/localization_manager.h"

namespace clay {
namespace {

// A row 1000 wide: an icon placed from its left edge, a text aligned left after it, a strip
// stretched with uneven insets, and an arrow in the middle that turns round.
class RightToLeftMirrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The override makes the starting language the same on any machine. TearDown removes it,
        // because it would otherwise carry over into later tests.
        Application::setSystemLanguageOverride("English");
        // The event is static, so listeners from an earlier test's scene could still be on it.
        // They are removed before the build, which brings in this scene's own.
        LocalizationManager::OnLanguageChanged().removeAll();
        h.build([this](Runtime& rt) {
            rt.createObject("Localization").addComponent<LocalizationManager>();
            SceneObject& canvas = ui::createCanvas(rt, "Canvas").object();
            row = &ui::createElement(rt, "Row", &canvas, {0, 0}, {1000, 200});
            children[0] = &ui::createElement(rt, "Icon", row, {20, 0}, {80, 80}, {0, 0.5f});
            children[1] = &ui::createElement(rt, "Number", row, {120, 10}, {300, 100}, {0, 0.5f});
            text = &children[1]->addComponent<ui::Text>();
            text->alignment = ui::TextAnchor::UpperLeft;
            children[2] = &ui::createStretched(rt, "Strip", row);
            // The insets differ, 100 on the left and 300 on the right; with equal ones the strip
            // would look the same after reflection.
            ui::rectOf(*children[2]).setOffsetMin({100, 0});
            ui::rectOf(*children[2]).setOffsetMax({-300, 0});
            arrow = &ui::createElement(rt, "Arrow", row, {0, 0}, {60, 60});
            mirror = &row->addComponent<RightToLeftMirror>();
            mirror->flipped.emplace_back(arrow);
        });
        h.frames(1);
    }
    void TearDown() override { Application::setSystemLanguageOverride(std::nullopt); }

    // Left and right edges in the row, measured from its left edge.
    std::array<float, 2> edges(SceneObject* child) {
        const float rowLeft = ui::rectOf(*row).worldCorners()[0].x;
        const auto corners = ui::rectOf(*child).worldCorners();
        // World corners include the canvas scale. Dividing by it brings the edges back to the
        // row's own units, in which the row is 1000 wide.
        const float scale = row->parent()->transform().localScale().x;
        return {(corners[0].x - rowLeft) / scale, (corners[2].x - rowLeft) / scale};
    }

    testing::ScopedDataFolder data;
    ui::UiHarness h;
    SceneObject* row = nullptr;
    std::array<SceneObject*, 3> children{};
    SceneObject* arrow = nullptr;  // turned about its middle
    ui::Text* text = nullptr;
    RightToLeftMirror* mirror = nullptr;
};

TEST_F(RightToLeftMirrorTest, ArabicReflectsTheRowAndEnglishPutsItBack) {
    std::array<std::array<float, 2>, 3> authored;
    for (size_t i = 0; i < children.size(); ++i) authored[i] = edges(children[i]);

    LocalizationManager::instance->SetLanguage(1);
    h.frames(1);
    ASSERT_TRUE(mirror->mirrored());
    for (size_t i = 0; i < children.size(); ++i) {
        const auto now = edges(children[i]);
        // Reflection swaps the roles of the edges: the new left edge is 1000 minus the old right
        // one. The strip runs from 100 to 700, so it must end up from 300 to 900.
        EXPECT_NEAR(now[0], 1000 - authored[i][1], 0.01f) << children[i]->name();
        EXPECT_NEAR(now[1], 1000 - authored[i][0], 0.01f) << children[i]->name();
    }
    EXPECT_EQ(text->alignment, ui::TextAnchor::UpperRight);
    // The arrow is listed in flipped, so its picture is turned round by a negative x scale.
    EXPECT_FLOAT_EQ(arrow->transform().localScale().x, -1.0f);

    LocalizationManager::instance->SetLanguage(1);  // the same language again changes nothing
    // If the repeated call above had reflected the row a second time, returning to English would
    // not bring back the measured edges.
    LocalizationManager::instance->SetLanguage(0);
    h.frames(1);
    for (size_t i = 0; i < children.size(); ++i) {
        const auto now = edges(children[i]);
        EXPECT_NEAR(now[0], authored[i][0], 0.01f) << children[i]->name();
        EXPECT_NEAR(now[1], authored[i][1], 0.01f) << children[i]->name();
    }
    EXPECT_EQ(text->alignment, ui::TextAnchor::UpperLeft);
    EXPECT_FLOAT_EQ(arrow->transform().localScale().x, 1.0f);
}

// A row hidden while the language changes catches up when it is shown.
TEST_F(RightToLeftMirrorTest, AHiddenRowCatchesUpWhenShown) {
    row->setActive(false);
    LocalizationManager::instance->SetLanguage(1);
    EXPECT_FALSE(mirror->mirrored());
    row->setActive(true);
    // No frame is stepped after activation, so the row has to catch up while it is being shown and
    // not in a later update.
    EXPECT_TRUE(mirror->mirrored());
    EXPECT_EQ(text->alignment, ui::TextAnchor::UpperRight);
}

// A row laid out by a horizontal group is lined up from its last child instead; a place
// that code sets again after the mirroring (a strip put back at its start) is mirrored too.
TEST_F(RightToLeftMirrorTest, ALaidOutRowIsReversedAndLaterPlacesAreMirrored) {
    SceneObject& strip = *children[2];
    auto& group = strip.addComponent<ui::HorizontalLayoutGroup>();
    group.childAlignment = ui::TextAnchor::MiddleLeft;
    auto& stripMirror = strip.addComponent<RightToLeftMirror>();

    LocalizationManager::instance->SetLanguage(1);
    h.frames(1);
    EXPECT_TRUE(stripMirror.mirrored());
    EXPECT_TRUE(group.reverseArrangement);
    EXPECT_EQ(group.childAlignment, ui::TextAnchor::MiddleRight);

    RightToLeftMirror::place(*children[0], {20, 5});
    EXPECT_EQ(ui::rectOf(*children[0]).anchoredPosition(), Vec2(-20, 5));
    EXPECT_NEAR(edges(children[0])[1], 1000 - 20, 0.01f) << "20 in from the right edge";

    LocalizationManager::instance->SetLanguage(0);
    h.frames(1);
    EXPECT_FALSE(group.reverseArrangement);
    EXPECT_EQ(group.childAlignment, ui::TextAnchor::MiddleLeft);
    EXPECT_NEAR(edges(children[0])[0], 20, 0.01f);
    RightToLeftMirror::place(*children[0], {30, 5});
    EXPECT_EQ(ui::rectOf(*children[0]).anchoredPosition(), Vec2(30, 5));
}

// A grid (the library's strip of pots) starts from the other top corner, its padding and
// alignment mirrored, and back again.
TEST_F(RightToLeftMirrorTest, AGridStartsFromTheOtherTopCorner) {
    SceneObject& strip = *children[2];
    auto& grid = strip.addComponent<ui::GridLayoutGroup>();
    grid.padding.left = 48;
    grid.padding.right = 8;
    grid.childAlignment = ui::TextAnchor::UpperLeft;
    strip.addComponent<RightToLeftMirror>();
    using Corner = ui::GridLayoutGroup::Corner;
    LocalizationManager::instance->SetLanguage(1);
    h.frames(1);
    EXPECT_EQ(grid.startCorner, Corner::UpperRight);
    EXPECT_EQ(grid.padding.left, 8);
    EXPECT_EQ(grid.padding.right, 48);
    EXPECT_EQ(grid.childAlignment, ui::TextAnchor::UpperRight);
    LocalizationManager::instance->SetLanguage(0);
    h.frames(1);
    EXPECT_EQ(grid.startCorner, Corner::UpperLeft);
    EXPECT_EQ(grid.padding.left, 48);
    EXPECT_EQ(grid.childAlignment, ui::TextAnchor::UpperLeft);
}

}  // namespace
}  // namespace clay
