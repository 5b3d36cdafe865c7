/*
 * Drives the rate-us pop-up on a simulated canvas and reads the outcome from the star rows, the
 * opened links, the preferences and the log. Five stars open a store page and close the pop-up,
 * while fewer swap the star panel for a comment panel, where sending a comment stores kAskNoMore.
 * A test calls buildPopUp first, since SetUp builds no scene, and then show, because the pop-up
 * starts hidden. Preferences are set before show or SubmitStars where a case depends on them.
 */
#include "ui/rating_panel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/log.h"
#include "platform/runtime/clone.h"
#include "platform/services/device_identifier.h"
#include "platform/services/link_opener.h"
#include "platform/store/data_folder.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

using ui::createElement;

// The rate-us pop-up in its bare bones, hidden at load:
//   RateUs (shade) / Panel / RatingHolder / Star 1..5 (button, lit picture "Lit")
//                          / SubmitStarsButton
//                  / UnderRate / RatingHolderRated / Star 1..5
//                              / CommentField, SubmitCommentButton
class RatingPanelTest : public ::testing::Test {
protected:
    SceneObject& button(Runtime& rt, const std::string& name, SceneObject& parent, Vec2 at) {
        SceneObject& o = createElement(rt, name, &parent, at, {150, 150});
        o.addComponent<ui::Image>();
        o.addComponent<ui::Button>().colors.fadeDuration = 0;
        return o;
    }
    // Leaves out the star numbers in missing while the others keep their names and places, so a
    // row can have a real gap. Tappable stars are buttons; the others are plain elements that just
    // display the rating.
    SceneObject& starRow(Runtime& rt, const std::string& name, SceneObject& parent, float y,
                         bool tappable, const std::set<int>& missing = {}) {
        SceneObject& row = createElement(rt, name, &parent, {0, y}, {900, 160});
        for (int i = 1; i <= 5; ++i) {
            if (missing.count(i)) continue;
            const std::string starName = "Star " + std::to_string(i);
            // Star 3 sits in the middle of the row: star 1 is at (1 - 3) * 170 = -340 and star 5
            // at 340. The step of 170 leaves 20 between buttons 150 wide.
            const Vec2 at{(i - 3) * 170.0f, 0};
            SceneObject& star = tappable ? button(rt, starName, row, at)
                                         : createElement(rt, starName, &row, at, {100, 100});
            SceneObject& lit = createElement(rt, "Lit", &star, {0, 0}, {90, 90});
            // The lit picture lies over the middle of the star, so it is kept out of raycasts and
            // a tap there meets the star's own picture.
            lit.addComponent<ui::Image>().raycastTarget = false;
            star.addComponent<Star>()._highlighted = Handle<SceneObject>(&lit);
        }
        return row;
    }
    // The two sets name the stars to leave out of the tappable row and of the rated row, in that
    // order.
    void buildPopUp(const std::set<int>& missingTappable = {},
                    const std::set<int>& missingRated = {}) {
        h.build([&](Runtime& rt) {
            ui::Canvas& canvas = ui::createCanvas(rt, "Canvas");
            SceneObject& root = ui::createStretched(rt, "RateUs", &canvas.object());
            root.addComponent<ui::Image>().color = Color{0, 0, 0, 0.5f};
            SceneObject& panel = createElement(rt, "Panel", &root, {0, 300}, {1000, 700});
            SceneObject& holder = starRow(rt, "RatingHolder", panel, 0, true, missingTappable);
            SceneObject& submit = button(rt, "SubmitStarsButton", panel, {0, -250});
            SceneObject& under = createElement(rt, "UnderRate", &root, {0, -400}, {1000, 700});
            SceneObject& rated = starRow(rt, "RatingHolderRated", under, 200, false, missingRated);
            SceneObject& field = createElement(rt, "CommentField", &under, {0, 0}, {800, 120});
            field.addComponent<ui::Image>();
            auto& fieldText = ui::createStretched(rt, "Text", &field).addComponent<ui::Text>();
            auto& input = field.addComponent<ui::InputField>();
            input.textComponent = Handle<ui::Text>(&fieldText);
            SceneObject& send = button(rt, "SubmitCommentButton", under, {0, -250});

            // The component is added once the whole tree exists, so its handles can point at
            // finished objects. The star lists are not wired here: the panel fills them itself by
            // looking for "Star 1" to "Star 5" under the two holders.
            rating = &root.addComponent<RatingPanel>();
            rating->_playerComment = Handle<ui::InputField>(&input);
            rating->_submitButton = Handle<ui::Button>(send.getComponent<ui::Button>());
            rating->_submitStars = Handle<ui::Button>(submit.getComponent<ui::Button>());
            rating->ratingHolder = Handle<SceneObject>(&holder);
            rating->ratingHolderRated = Handle<SceneObject>(&rated);
            rating->_underRate = Handle<SceneObject>(&under);
            root.setActive(false);
        });
    }
    // The record of opened links is static and outlasts a test, so it is cleared for openedCount
    // to start at zero.
    void SetUp() override { LinkOpener::resetRecord(); }
    // Info logging is a global switch that one test turns on. Resetting it here works even when
    // that test stops early.
    void TearDown() override { log::setInfoEnabled(false); }

    void show() {
        rating->object().setActive(true);
        h.frame();  // the first showing also runs start
    }
    // The path must exist, since front() on an empty result is undefined. Partial paths and hidden
    // objects are found as well, and the first match wins, so paths have to be specific once two
    // pop-ups are in the scene.
    SceneObject& find(const std::string& path) { return *h.runtime().findAll(path).front(); }
    // Gives one character for each star number from 1 to 5: '*' for lit, '.' for unlit and a space
    // where the row has no such star. A rating of 5 with star 3 missing reads "** **".
    std::string litStars(const std::string& row) {
        std::string lit;
        for (int i = 1; i <= 5; ++i)
            if (SceneObject* star = find(row).findChild("Star " + std::to_string(i)))
                lit += star->findChild("Lit")->activeSelf() ? '*' : '.';
            else
                lit += ' ';
        return lit;
    }
    bool canConfirm() { return rating->_submitStars->interactable(); }
    PreferenceStore& prefs() { return PreferenceStore::shared(); }

    testing::ScopedDataFolder data;
    ui::UiHarness h;
    RatingPanel* rating = nullptr;
};

TEST_F(RatingPanelTest, TappedStarsLightBothRows) {
    buildPopUp();
    show();
    EXPECT_EQ(litStars("RatingHolder"), ".....");
    EXPECT_FALSE(canConfirm());
    h.tap(*find("RatingHolder/Star 3").getComponent<ui::RectTransform>());
    EXPECT_EQ(rating->_starsSelected, 3);
    EXPECT_EQ(litStars("RatingHolder"), "***..");
    EXPECT_EQ(litStars("RatingHolderRated"), "***..");
    EXPECT_TRUE(canConfirm());
    // Going down from 3 to 2 has to switch star 3 off, which code that merely lights stars up to
    // the new number would miss.
    rating->SetStar(2);
    EXPECT_EQ(litStars("RatingHolder"), "**...");
    EXPECT_EQ(litStars("RatingHolderRated"), "**...");

    // Both numbers lie outside 1 to 5, so the rating and the lit stars stay at 2.
    rating->SetStar(6);
    rating->SetStar(0);
    EXPECT_TRUE(h.log().contains("has no star 6"));
    EXPECT_EQ(rating->_starsSelected, 2);
    EXPECT_EQ(litStars("RatingHolder"), "**...");
}

TEST_F(RatingPanelTest, FewerThanFiveStarsAskForACommentAndOpenNoStore) {
    buildPopUp();
    // A known store is set, so it is the four stars and not a missing store name that keep the
    // link from opening.
    prefs().setString(RatingPanel::kStoreKey, "googleplay");
    prefs().setInt(RatingPanel::kRateUsKey, 1);
    show();
    rating->SetStar(4);
    h.tap(*find("SubmitStarsButton").getComponent<ui::RectTransform>());
    EXPECT_FALSE(find("RateUs/Panel").activeSelf());
    EXPECT_TRUE(find("RateUs/UnderRate").activeSelf());
    EXPECT_EQ(litStars("RatingHolderRated"), "****.");
    EXPECT_EQ(LinkOpener::openedCount(), 0);
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), &rating->object()) << "the pop-up stays open";

    // Closing with the comment panel showing closes it and the pop-up.
    rating->Close();
    h.frame();
    EXPECT_FALSE(find("RateUs/UnderRate").activeSelf());
    EXPECT_FALSE(rating->object().activeSelf());
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), nullptr);
    // Leaving without a comment keeps the 1 stored above. The default of -1 would show up if the
    // key had been removed.
    EXPECT_EQ(prefs().getInt(RatingPanel::kRateUsKey, -1), 1);
}

TEST_F(RatingPanelTest, FiveStarsOpenThePageOfThisBuildsStore) {
    buildPopUp();
    // The host and the id 42 are put together into the apple link, while webAddress is opened
    // unchanged for a name that matches no store.
    rating->storeLinks.appleStoreHost = "apps.example.com";
    rating->storeLinks.appleAppId = "42";
    rating->storeLinks.webAddress = "https://example.org/clayspin";
    struct Case {
        const char* store;
        const char* link;
    };
    const Case cases[] = {
        {"googleplay", "market://details?id=org.clayspin.game"},
        {"amazon", "amzn://apps/android?asin="},
        {"apple", "itms-apps://apps.example.com/app/id42"},
        {"", "https://example.org/clayspin"},
        {"somewhere else", "https://example.org/clayspin"},
    };
    prefs().setInt(RatingPanel::kRateUsKey, 2);
    for (const Case& c : cases) {
        prefs().setString(RatingPanel::kStoreKey, c.store);
        show();
        rating->SetStar(5);
        rating->SubmitStars();
        EXPECT_EQ(LinkOpener::lastOpened(), c.link) << c.store;
        // The closing needs this frame to finish; the next round can then show the same pop-up
        // afresh.
        h.frame();
        EXPECT_FALSE(rating->object().activeSelf()) << c.store;
    }
    EXPECT_EQ(LinkOpener::openedCount(), 5);
    // Five stars leave the stored value at 2; kAskNoMore is written when a comment is sent, as the
    // next test checks.
    EXPECT_EQ(prefs().getInt(RatingPanel::kRateUsKey, -1), 2);
}

TEST_F(RatingPanelTest, ACommentStoresTenUnderRateUsAtOnce) {
    buildPopUp();
    prefs().setInt("is_debug", 1);
    prefs().setInt(RatingPanel::kRateUsKey, 2);
    // The messages checked in this test are info lines, and showing the pop-up writes the first of
    // them, so the switch has to come before show.
    log::setInfoEnabled(true);
    show();
    EXPECT_TRUE(
        h.log().contains("on_rate_us_request " + DeviceIdentifier::get(), log::Level::Info));
    rating->SetStar(1);
    rating->SubmitStars();
    rating->_playerComment->setText("More glazes");
    // The typed text reaches _comment as soon as the field changes, before anything is submitted.
    EXPECT_EQ(rating->_comment, "More glazes");
    h.tap(*find("SubmitCommentButton").getComponent<ui::RectTransform>());
    EXPECT_TRUE(h.log().contains("Shoud post the comment More glazes", log::Level::Info));
    h.frame();
    EXPECT_FALSE(rating->object().activeSelf());
    // A second store opened on the same file sees what is on disk and not what the shared store
    // holds in memory, so the value must have been saved by now and not merely set.
    PreferenceStore reread(DataFolder::path() / "prefs.sqlite3");
    EXPECT_EQ(reread.getInt(RatingPanel::kRateUsKey, -1), RatingPanel::kAskNoMore);
    rating->CloseDebug();
    EXPECT_TRUE(h.log().contains("on_rate_us_cancel ", log::Level::Info));
}

TEST_F(RatingPanelTest, AnotherOpeningKeepsTheRatingButStartsUnlit) {
    buildPopUp();
    show();
    rating->SetStar(4);
    rating->Close();  // from the star panel: the whole pop-up
    h.frame();
    EXPECT_FALSE(rating->object().activeSelf());
    show();
    // The number 4 survives, yet the rows are dark and the confirm button is off, so the player
    // has to choose again before submitting.
    EXPECT_EQ(rating->_starsSelected, 4);
    EXPECT_EQ(litStars("RatingHolder"), ".....");
    EXPECT_EQ(litStars("RatingHolderRated"), ".....");
    EXPECT_FALSE(canConfirm());
    EXPECT_TRUE(find("RateUs/Panel").activeSelf());
    EXPECT_FALSE(find("RateUs/UnderRate").activeSelf());
}

TEST_F(RatingPanelTest, AMissingStarIsAWarningAndAGap) {
    buildPopUp({3}, {5});
    show();
    EXPECT_TRUE(h.log().contains("ratingHolder has no Star 3"));
    EXPECT_TRUE(h.log().contains("ratingHolderRated has no Star 5"));
    // The missing star still takes up an entry, an empty handle at index 2, so index + 1 is the
    // star's number throughout. Code that walks _stars has to check a handle before using it.
    ASSERT_EQ(rating->_stars.size(), 5u);
    EXPECT_FALSE(rating->_stars[2]);
    // The rated row has no star 5, yet the rating is accepted and that row lights the four stars
    // it has.
    rating->SetStar(5);
    EXPECT_EQ(litStars("RatingHolder"), "** **");
    EXPECT_EQ(litStars("RatingHolderRated"), "**** ");
    EXPECT_EQ(rating->_stars[3]->GetInt(), 4) << "the stars after a gap keep their numbers";
}

TEST_F(RatingPanelTest, ACopyOfThePopUpWorksOnItsOwnRows) {
    buildPopUp();
    show();
    // The pop-up is closed before it is copied, so the copy starts from a hidden object and the
    // slot is free when it is shown.
    rating->Close();
    h.frame();
    RatingPanel* copy = cloneObject(*rating, rating->object().parent());
    ASSERT_NE(copy, nullptr);
    // Without a new name, both pop-ups would answer to the same paths and find would return the
    // first of them.
    copy->object().setName("RateUsCopy");
    copy->object().setActive(true);
    h.frame();
    copy->SetStar(2);
    EXPECT_EQ(litStars("RateUsCopy/RatingHolderRated"), "**...");
    EXPECT_EQ(litStars("RateUs/RatingHolderRated"), ".....");
    // Handles inside the copy must lead to the copy's own children. If they still led to the
    // original's, SetStar(2) would light the original's rows and enable its confirm button, which
    // the checks around this line would show.
    EXPECT_EQ(copy->_underRate->parent(), &copy->object());
    EXPECT_TRUE(copy->_submitStars->interactable());
    EXPECT_FALSE(canConfirm());
}

}  // namespace
}  // namespace clay
