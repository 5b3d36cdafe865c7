// The flow controller's pot operations: the save (names, the rate-us offers, a
// save that fails), viewing a library pot with its slide, the catalogue
// choices and their filter, the preset morph, and the delayed category display.
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "shell_scene.h"

namespace clay {
namespace {

using testing::ShellScene;

// Saves through the flow controller, with its fade and its follow-up steps, unlike savePot, which
// writes straight to the library. The argument false saves without going on to the auction.
void saveThroughTheFlow(ShellScene& s) {
    s.app->SavePottery(false);
    s.throughTransition();
}

// With five pots stored and no name typed, the count before the save gives "5Random". The
// identifier is "6" for either name, since this is the sixth pot.
TEST(PotSave, NamesThePotFromTheFieldOrFromTheSaveCount) {
    struct Case {
        std::string typed;
        std::string name;
    };
    const Case cases[] = {{"", "5Random"}, {"Amphora", "Amphora"}};
    for (const Case& c : cases) {
        ShellScene s;
        s.settle();
        // These pots bypass the flow, so they raise the count without any of the follow-up steps
        // of a normal save.
        for (int i = 0; i < 5; ++i) s.savePot("Earlier");
        s.library->SetName(c.typed);
        // Set beforehand so that the false expected after the save shows it was cleared.
        s.app->editedMood = true;
        saveThroughTheFlow(s);
        ASSERT_EQ(s.library->potteries.size(), 6u);
        EXPECT_EQ(s.library->potteries.back().name, c.name);
        EXPECT_EQ(s.library->potteries.back().id, "6");
        EXPECT_FALSE(s.app->editedMood);
        EXPECT_TRUE(s.rig.touch->IsLoadedFromLibrary());
        EXPECT_FALSE(s.shown("Painting"));
    }
}

// The limits are lower bounds taken one per save. From 7 pots, the first save makes 8 and gives
// the first offer, and the second makes 9 and gives the other. From 2 pots the second save reaches
// 4, and the later offer is still to come, so 1 is stored.
TEST(PotSave, RateUsIsOfferedAtFourAndAtSevenPotsOnly) {
    struct Case {
        int earlier;                 // pots in the library before the first save
        std::vector<int> offeredAt;  // the saves (1-based) that offer it
        int stored;                  // "RateUs" at the end
    };
    const Case cases[] = {{0, {4, 7}, 2}, {7, {1, 2}, 2}, {2, {2}, 1}};
    for (const Case& c : cases) {
        ShellScene s;
        s.settle();
        for (int i = 0; i < c.earlier; ++i) s.savePot("Earlier");
        std::vector<int> offered;
        // Nine saves from an empty library go past the offer at seven, which shows that saves 8
        // and 9 bring no more.
        const int saves = c.earlier == 0 ? 9 : 2;  // past the last offer
        for (int save = 1; save <= saves; ++save) {
            saveThroughTheFlow(s);
            if (s.shown("RateUs")) offered.push_back(save);
            // Closed after each save, or a pop-up left open would be counted again as an offer of
            // the next one.
            s.find("RateUs").setActive(false);
        }
        EXPECT_EQ(offered, c.offeredAt) << c.earlier << " earlier pots";
        PreferenceStore reopened(s.data / PreferenceStore::kFileName);
        EXPECT_EQ(reopened.getInt(AppManager::kRateUsKey, 0), c.stored);
    }
}

TEST(PotSave, ASaveThatFailsLeavesThePotToBeSavedAgain) {
    ShellScene s;
    s.settle();
    s.app->editedMood = true;
    // Kept so that the painter can be put back for the second save, which must then succeed with
    // the same pot.
    DynamicTexture* painter = s.rig.touch->customizingPottery;
    s.rig.touch->customizingPottery = nullptr;  // the layers cannot be encoded
    // The argument true asks for the auction after the save. Since the save fails, the auction
    // must not open.
    s.app->SavePottery(true);
    s.throughTransition();
    EXPECT_TRUE(s.library->potteries.empty());
    EXPECT_TRUE(s.app->editedMood) << "still the fired pot being painted";
    EXPECT_FALSE(s.rig.touch->IsLoadedFromLibrary());
    EXPECT_FALSE(s.shown("Auction")) << "nothing to sell";
    s.rig.touch->customizingPottery = painter;
    s.app->SavePottery(false);
    s.throughTransition();
    EXPECT_EQ(s.library->potteries.size(), 1u);
}

// A library with two pots on different backdrops. The background in use when a pot is saved goes
// into its record, so it is set before each save.
struct Viewed {
    ShellScene s;
    PotteryPoints a, b;
    Viewed() {
        s.settle();
        s.library->backgroundID = "roses~Garden~0";
        s.savePot("Wide");
        s.library->backgroundID = "bench~Workshop~0";
        s.savePot("Tall");
        // Taken as copies once both pots are stored, so adding the second cannot disturb the
        // first.
        a = s.library->potteries[0];
        b = s.library->potteries[1];
    }
    Vec3 pot() const { return s.rig.pottery->transform().position(); }
    const std::string& backdrop() const { return s.env->background->sprite.name; }
};

TEST(PotView, TheSlideLeavesLeftSwapsAndComesInFromTheRight) {
    Viewed v;
    const Vec3 home = v.s.app->initP;
    v.s.app->ViewPottery(v.a);
    EXPECT_EQ(v.backdrop(), "roses") << "the backdrop changes at once";
    EXPECT_EQ(v.pot(), home) << "the first placement is at home";
    std::vector<float> xs;
    for (int i = 0; i < 16; ++i) {
        v.s.h.frame();
        xs.push_back(v.pot().x - home.x);
    }
    // Out over 0.15 s (placed at the start of 8 frames), a jump to the right, in over 0.15 s.
    EXPECT_LT(xs[3], -0.5f);
    EXPECT_GT(xs[3], -5.0f);
    EXPECT_GT(xs[7], 4.0f) << "the swap frame places it on the right";
    // Compared exactly: the last step must put the pot at home itself and not at a point
    // interpolated close to it.
    EXPECT_EQ(xs[15], 0.0f) << "it ends exactly at home";
    EXPECT_EQ(v.s.app->currentId, v.a.id);
}

TEST(PotView, ThePotAlreadyShownOnlyRefreshesTheBackdropEvenAfterANewPot) {
    Viewed v;
    v.s.app->ViewPottery(v.a);
    // Sixteen frames complete the slide, so with twenty the pot is at rest before the reset.
    v.s.h.frames(20);
    v.s.app->ResetPottery();
    v.s.h.frames(60);
    // Spoils the name on purpose, so that seeing "roses" again proves the backdrop was set anew
    // and not merely left.
    v.s.env->background->sprite.name = "something else";
    v.s.app->ViewPottery(v.a);
    EXPECT_EQ(v.backdrop(), "roses");
    EXPECT_FALSE(v.s.app->isRunning(v.s.app->lerpPottery)) << "no slide again";
}

// The slide that was interrupted must not go on moving the pot, so its handle has to be dead and
// the new slide has to begin at home.
TEST(PotView, ANewSelectionDuringASlideStartsAgainFromHome) {
    Viewed v;
    v.s.app->ViewPottery(v.a);
    v.s.h.frames(4);
    // The handle is copied because the controller's own field is overwritten by the next slide.
    const SequenceHandle first = v.s.app->lerpPottery;
    // Confirms that the pot has left home after four frames. Without that, the check for home
    // below would prove nothing.
    ASSERT_NE(v.pot(), v.s.app->initP);
    v.s.app->ViewPottery(v.b);
    EXPECT_FALSE(v.s.app->isRunning(first));
    EXPECT_EQ(v.pot(), v.s.app->initP);
    EXPECT_EQ(v.backdrop(), "bench");
    v.s.h.frames(16);
    EXPECT_EQ(v.pot(), v.s.app->initP);
}

TEST(PotChoices, EachChoiceCountsForPacingAndAppliesOnlyItsOwnKind) {
    ShellScene s;
    s.settle();
    // Far above the number of choices made here, so that the count can be compared without
    // reaching the limit.
    s.app->remoteSettingsInterstitialInOffset = 100;
    PotteryPatternInfo pattern;
    pattern.identifier = "roses~Garden~0";
    pattern.pattern = s.library->textureBackgroundHolder[1].textures[0];
    PotteryColorInfo colour;
    colour.color = Color{0, 0, 1, 1};
    PotteryPartInfo part;
    part.id = 2;
    using Op = void (AppManager::*)(const Info*);
    // The element type picks the overload of each function that takes a pointer to the base type,
    // the one that has to sort out the actual kind.
    const Op ops[] = {&AppManager::SetPart, &AppManager::SetPattern, &AppManager::SetBackground,
                      &AppManager::SetColor, &AppManager::SetPredefineShap};
    const Info plain("plain");
    int counted = 1;
    for (Op op : ops) {
        // The cast gives both elements one type; a bare nullptr beside a pointer would keep the
        // type of the list from being deduced. Neither value may be applied, yet both are counted.
        for (const Info* wrong : {static_cast<const Info*>(nullptr), &plain}) (s.app->*op)(wrong);
        counted += 2;
    }
    (s.app->*ops[0])(&colour);
    (s.app->*ops[2])(&part);
    // The two calls above pass a real choice of another kind. In total 5 x 2 + 2 = 12 choices are
    // made, and with the starting value of 1 the stored count must be 13.
    counted += 2;
    EXPECT_EQ(s.store().getInt(AppManager::kInterstitialOffsetKey, 0), counted);
    EXPECT_EQ(s.rig.touch->partID, 0) << "nothing applied";
    EXPECT_TRUE(s.library->backgroundID.empty());

    // The right kinds are now applied, which shows that the earlier calls failed because of the
    // kind and not because the scene could not take them.
    s.app->SetPart(part);
    s.app->SetBackground(pattern);
    EXPECT_EQ(s.rig.touch->partID, 2);
    EXPECT_EQ(s.library->backgroundID, "roses~Garden~0");
    EXPECT_EQ(s.env->background->sprite.name, "roses");
}

TEST(PotChoices, APresetStopsTheMorphBeforeIt) {
    ShellScene s;
    s.settle();
    PredefinePartInfo preset;
    preset.shape = *s.rig.touch->shapeCurve();
    preset.scale = 1.2f;
    s.app->SetPredefineShap(preset);
    // Copied because the next preset overwrites the field, and the old handle is needed to see
    // that its morph stopped.
    const SequenceHandle first = s.app->deformingPreset;
    ASSERT_TRUE(s.app->isRunning(first));
    EXPECT_EQ(s.rig.touch->estimatedPrice, 50.0f);
    s.h.frame();
    // A null choice changes no shape but still stops the running morph, so the stop comes before
    // the choice is examined.
    s.app->SetPredefineShap(nullptr);
    EXPECT_FALSE(s.app->isRunning(first)) << "any choice of the preset kind's hook stops it";
    s.app->SetPredefineShap(preset);
    const SequenceHandle second = s.app->deformingPreset;
    s.app->SetPredefineShap(preset);
    EXPECT_FALSE(s.app->isRunning(second));
    EXPECT_TRUE(s.app->isRunning(s.app->deformingPreset));
}

// With the quick fix open, the painter still has its old state after 14 frames (0.28 s) and the
// new one after 16 (0.32 s). Without it the change arrives within two frames, though not during
// the call itself. Category 0 turns painting off, and 1 and 2 turn it on.
TEST(PotChoices, TheCategoryDisplayWaitsForTheQuickFixAndSwitchesThePainter) {
    struct Case {
        bool quickFix;
        int category;
        int framesBefore;  // frames the painter keeps its state
        bool painting;
    };
    const Case cases[] = {
        {false, 0, 0, false}, {false, 1, 0, true}, {true, 2, 14, true}, {true, 0, 14, false}};
    for (const Case& c : cases) {
        ShellScene s;
        s.settle();
        s.quickFix->setActive(c.quickFix);
        DynamicTexture& painter = *s.rig.painter;
        painter.object().setActive(true);
        // Starts opposite to the expected result, so the switch can be seen in both directions.
        painter.setEnabled(!c.painting);
        s.app->DelayDisplay(c.category);
        s.h.frames(c.framesBefore);
        EXPECT_EQ(painter.enabled(), !c.painting) << c.category << " quick fix " << c.quickFix;
        s.h.frames(2);
        EXPECT_EQ(painter.enabled(), c.painting) << c.category << " quick fix " << c.quickFix;
    }
}

}  // namespace
}  // namespace clay
