// The editor and auction sandboxes as a player uses them, by their automation names.
#include <gtest/gtest.h>

#include <string>

#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "platform/core/log.h"
#include "platform/ui/element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"
#include "support/game_scenes.h"
#include "support/temp_folder.h"
#include "ui/ui_auction_panel.h"
#include "ui/ui_button_switch_holder.h"
#include "wheel/touch_control.h"

namespace clay {
namespace {

// Plays the editor and auction scenes through simulated taps and reads the outcome from the
// panels, the catalogue, the wheel and the log. Each test calls load first, because the other
// helpers search the loaded scene. Objects are addressed by path and only while active, so a tap
// also proves that its target is on show; components are found by type from the scene's roots.
class SandboxScene : public ::testing::Test {
protected:
    void load(const char* scene) {
        ASSERT_TRUE(testing::loadGameScene(h, scene));
        h.frames(2);
    }
    // The loop returns on its first pass: the first active match, or null when there is none.
    // Further matches go unnoticed.
    SceneObject* active(const std::string& path) {
        for (SceneObject* o : h.runtime().findAll(path, true)) return o;
        return nullptr;
    }
    // Gives -1 when the object itself is not active, so a hidden strip can't be mistaken for one
    // that shows 0 children.
    int shownChildren(const std::string& path) {
        SceneObject* o = active(path);
        if (!o) return -1;
        int n = 0;
        for (int i = 0; i < o->childCount(); ++i) n += o->child(i)->activeSelf() ? 1 : 0;
        return n;
    }
    // The settle time lets the effects of the tap play out before the next check. A failed
    // assertion here leaves only this helper, and the calling test goes on.
    void tap(const std::string& path, double settle = 0.1) {
        SceneObject* o = active(path);
        ASSERT_NE(o, nullptr) << path;
        h.tap(ui::rectOf(*o));
        h.runFor(settle);
    }
    template <class T>
    T* find() {
        for (SceneObject* root : h.runtime().roots())
            if (T* t = root->getComponentInChildren<T>(true)) return t;
        return nullptr;
    }

    testing::ScopedDataFolder data;
    ui::UiHarness h;
};

TEST_F(SandboxScene, TheEditorGoesFromShapingThroughTheKilnToPaintingAndTheCamera) {
    load("editor");
    auto* catalogue = find<DataPotteryManager>();
    auto* wheel = find<TouchControl>();
    ASSERT_TRUE(catalogue && wheel);
    const int presets = static_cast<int>(catalogue->predefineShapeHolder.textures.size());
    EXPECT_EQ(shownChildren("PresetStrip"), presets);
    tap("PresetStrip/Element1");
    EXPECT_EQ(wheel->estimatedPrice, 50.0f) << "a preset was applied";

    // The long settle spans the firing; the checks below need the shaping panel gone and the
    // customization panel up.
    tap("FireButton", 5.6);
    ASSERT_NE(active("CustomizationPanel"), nullptr);
    EXPECT_EQ(active("DeformingPanel"), nullptr);
    auto* bar = active("TabBar")->getComponent<UIButtonSwitchHolder>();
    EXPECT_EQ(bar->i, 1) << "the patterns tab opens after firing";
    EXPECT_EQ(shownChildren("PatternTabs"),
              static_cast<int>(catalogue->texturePatternHolder.size()));
    // The strip is compared with list 0, so the first pattern category has to be the one on show
    // when the tab opens.
    EXPECT_EQ(shownChildren("CustomizationStrip"),
              static_cast<int>(catalogue->texturePatternHolder[0].textures.size()));

    tap("ColorsTab", 0.8);
    EXPECT_EQ(bar->i, 0);
    EXPECT_EQ(shownChildren("CustomizationStrip"), static_cast<int>(catalogue->colors.size()));
    tap("PartsTab", 0.8);
    EXPECT_EQ(bar->i, 2);
    EXPECT_EQ(shownChildren("CustomizationStrip"),
              static_cast<int>(catalogue->partHolder.maxParts.size()));
    // Element names count from 0 like the part list, so Element3 gives part 3.
    tap("CustomizationStrip/Element3");
    EXPECT_EQ(wheel->partID, 3);

    tap("CameraButton", 0.5);
    ASSERT_NE(active("CameraPanel"), nullptr);
    EXPECT_EQ(shownChildren("BackgroundTabs"),
              static_cast<int>(catalogue->textureBackgroundHolder.size()));
    tap("BackgroundTabs/Tab2");
    tap("BackgroundStrip/Element1");
    // Only the tail from the first '~' is compared: Tab2 picks category 2 and Element1 its texture
    // 1, which gives "~", the category name and "~1". With no '~' in the identifier, find returns
    // npos and substr throws, which fails the test too.
    EXPECT_EQ(catalogue->backgroundID.substr(catalogue->backgroundID.find('~')),
              "~" + catalogue->textureBackgroundHolder[2].categoryName + "~1");
    // The message, and so front(), is evaluated only when the check fails, that is when the list
    // has an entry.
    EXPECT_TRUE(h.log().texts(log::Level::Warning).empty())
        << h.log().texts(log::Level::Warning).front();
}

TEST_F(SandboxScene, TheAuctionSellsItsPotOnce) {
    load("auction");
    auto* auction = find<UIAuctionPanel>();
    auto* catalogue = find<DataPotteryManager>();
    ASSERT_TRUE(auction && catalogue);
    h.runFor(1.0);
    ASSERT_EQ(catalogue->potteries.size(), 1u);
    // Copied before the bidding runs, so the later checks compare with the price the auction began
    // with.
    const std::int32_t price = auction->price;
    EXPECT_GT(price, 0);
    // Waits at most 3000 frames for the sale to end; the assertion after the loop tells a timeout
    // from a sale.
    for (int k = 0; k < 3000 && !active("CollectButton"); ++k) h.frame();
    ASSERT_NE(active("CollectButton"), nullptr);
    EXPECT_EQ(auction->currentCost, price);
    tap("CollectButton");
    // tap asserts that its target is active, so the button has to be still there after the first
    // tap has settled.
    tap("CollectButton");
    EXPECT_EQ(PriceManager::instance->coinsContainer(), price);
    EXPECT_TRUE(catalogue->potteries.empty());
    EXPECT_EQ(h.log().texts(log::Level::Warning).size(), 1u) << "the second tap pays nothing";
}

}  // namespace
}  // namespace clay
