// The pop-up sandbox as a player sees it: queued pop-ups, the rate-us pop-up
// wired to its buttons, the sheets taking turns and the fold-out.
#include <gtest/gtest.h>

#include "platform/services/link_opener.h"
#include "platform/ui/element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"
#include "support/game_scenes.h"
#include "support/temp_folder.h"
#include "ui/localization_manager.h"
#include "ui/pop_up_panel.h"
#include "ui/rating_panel.h"
#include "ui/store_links.h"

namespace clay {
namespace {

// Plays the pop-up scene through taps and reads the outcome from the active objects, the shared
// preference store and the last link opened. Each test starts from a freshly loaded scene and a
// data folder of its own. A tap runs only two frames, so steps that wait for a sheet or the
// fold-out to move add frames themselves.
class PopUpsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record of opened links is static, so without this a link from an earlier test could
        // satisfy a check here.
        LinkOpener::resetRecord();
        ASSERT_TRUE(testing::loadGameScene(h, "popups"));
        h.frames(2);
    }
    SceneObject* active(const std::string& path) {
        for (SceneObject* o : h.runtime().findAll(path, true)) return o;
        return nullptr;
    }
    void tap(const std::string& path) {
        SceneObject* o = active(path);
        ASSERT_NE(o, nullptr) << path;
        h.tap(ui::rectOf(*o));
        h.frames(2);
    }

    testing::ScopedDataFolder data;
    ui::UiHarness h;
};

TEST_F(PopUpsSceneTest, TheRatingPopUpKeepsItsAutomationNames) {
    tap("RateUsButton");
    // Searched without the active flag, so stars in a hidden row count as well: two rows of five
    // make ten paths, each with exactly one object.
    for (const char* row : {"RatingHolder", "RatingHolderRated"})
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(h.runtime()
                          .findAll(std::string("RateUs/") + row + "/Star " + std::to_string(i))
                          .size(),
                      1u)
                << row << " " << i;
    for (const char* name : {"SubmitStarsButton", "SubmitCommentButton", "CommentField"})
        EXPECT_EQ(h.runtime().findAll(std::string("RateUs/") + name).size(), 1u) << name;
    // Two objects share this name, so a path to one of them has to name its panel, as the next
    // check does.
    EXPECT_EQ(h.runtime().findAll("RateUs/RateUsCloseButton").size(), 2u) << "one per panel";
    EXPECT_NE(active("RateUs/Panel/RateUsCloseButton"), nullptr);
    EXPECT_TRUE(h.log().lines().empty()) << h.log().lines().front().text;
}

TEST_F(PopUpsSceneTest, TwoPopUpsQueueAndFiveStarsOpenTheStorePage) {
    tap("QueueButton");
    SceneObject* levelUp = active("LevelUp");
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), levelUp);
    SceneObject* ratingPanel = active("RateUs/Panel");
    ASSERT_NE(ratingPanel, nullptr);
    // The waiting panel is already active and is kept out of sight by a scale of 0, so looking for
    // an active object would not show that it waits.
    EXPECT_EQ(ratingPanel->transform().localScale().x, 0.0f) << "the rating waits";

    tap("ContinueButton");
    EXPECT_EQ(active("LevelUp"), nullptr);
    // The same panel is now at full scale: closing the first pop-up lets the queued one in within
    // the two frames that tap runs.
    EXPECT_EQ(ratingPanel->transform().localScale().x, 1.0f);
    tap("RatingHolder/Star 5");
    tap("SubmitStarsButton");
    // The expected address is the default that a freshly made StoreLinks carries, not one read
    // from the scene.
    EXPECT_EQ(LinkOpener::lastOpened(), StoreLinks{}.webAddress) << "no store preference";
    EXPECT_EQ(active("RateUs"), nullptr);
}

TEST_F(PopUpsSceneTest, FewerStarsLeadToTheCommentThatEndsTheAsking) {
    tap("RateUsButton");
    tap("RatingHolder/Star 3");
    tap("SubmitStarsButton");
    // Three stars keep the pop-up open and lead to its comment panel, where five stars close it
    // and open the link.
    EXPECT_NE(active("RateUs/UnderRate/CommentField"), nullptr);
    tap("CommentField");
    h.type("Blue glaze");
    h.frame();
    tap("SubmitCommentButton");
    EXPECT_EQ(active("RateUs"), nullptr);
    // The pop-up is closed by now, so the answer is read from the store, where it has to be kept
    // for the asking to end.
    EXPECT_EQ(PreferenceStore::shared().getInt(RatingPanel::kRateUsKey, 0),
              RatingPanel::kAskNoMore);
}

TEST_F(PopUpsSceneTest, SheetsTakeTurnsAndTheFoldOutSwitchesTheLanguage) {
    tap("BackgroundsButton");
    h.frames(15);
    tap("BackgroundsPanel/PatternsButton");
    // Twice the wait of a single sheet, because one has to leave before the other is fully there.
    h.frames(30);
    EXPECT_EQ(active("BackgroundsPanel"), nullptr);
    EXPECT_NE(active("PatternsPanel/Title"), nullptr);
    tap("PatternsPanel/DoneButton");
    h.frames(15);
    EXPECT_EQ(active("PatternsPanel"), nullptr);

    tap("MoreButton");
    // The fold-out gets time to open, since tap needs LanguageButton to be active and reads its
    // rectangle at that moment.
    h.frames(15);
    tap("LanguageButton");
    ASSERT_NE(LocalizationManager::instance, nullptr);
    EXPECT_EQ(LocalizationManager::instance->LanguageName, "Arabic");
}

}  // namespace
}  // namespace clay
