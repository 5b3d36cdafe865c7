// The screen manager: the panel table, the overlay fade, the library list
// built one entry a frame with its selection, sale and retake, and the coin
// counters.
#include "app/ui_manager.h"

#include <gtest/gtest.h>

#include "shell_scene.h"
#include "ui/localization_manager.h"
#include "ui/localized_text.h"

namespace clay {
namespace {

using testing::ShellScene;

// Drives a UIManager inside scenes built fresh for each test and each loop pass, and checks what
// ends up on screen. Panel and fade checks run from tables of cases, while the library tests share
// the Listed fixture, which saves pots, hands the manager a pointer to a list and records the pots
// it reports as selected. Order matters throughout: the shell scene is settled before a test
// touches it, and list building, selection and fades then advance only as frames are run. Buttons
// are pressed by invoking their onClick directly, so no pointer input is simulated.
PotteryPoints pot(const std::string& name, const std::string& id, float price = 10.0f) {
    PotteryPoints p;
    p.name = name;
    p.id = id;
    p.price = price;
    return p;
}

// Each case runs twice, once with the nine common panels forced off and once forced on. An
// operation that forgets to show a panel fails the first pass, and one that forgets to hide it
// fails the second.
TEST(ScreenPanels, EachOperationShowsItsPanelsAndLeavesTheRest) {
    struct Case {
        const char* name;
        std::function<void(UIManager&, DataPotteryManager&)> open;
        std::vector<const char*> shown, hidden, kept;  // kept: as they were
    };
    const Case cases[] = {
        {"main menu",
         [](UIManager& u, DataPotteryManager&) { u.BackToMainMenu(); },
         {"MainMenuCanvas", "MainMenu"},
         {"EditCanvas", "LibraryMenu", "Viewer", "Settings", "Auction"},
         {}},
        {"viewer",
         [](UIManager& u, DataPotteryManager&) { u.OpenViewer(); },
         {"Viewer"},
         {"MainMenu", "LibraryMenu", "Auction"},
         {"Settings"}},
        {"settings",
         [](UIManager& u, DataPotteryManager&) { u.OpenSettings(); },
         {"MainMenuCanvas", "Settings"},
         {"EditCanvas", "MainMenu", "LibraryMenu", "Viewer"},
         {"Auction"}},
        {"edit menu",
         [](UIManager& u, DataPotteryManager& d) { u.OpenEditMenu(d.predefineShapeHolder); },
         {"EditCanvas", "Shaping"},
         {"MainMenuCanvas", "Painting", "Camera", "SavePanel"},
         {}},
        {"painting",
         [](UIManager& u, DataPotteryManager&) { u.OpenCustomuzationMenu(); },
         {"EditCanvas", "Painting"},
         {"MainMenuCanvas", "Shaping", "Firing"},
         {}},
        {"camera",
         [](UIManager& u, DataPotteryManager& d) { u.OpenCameraPic(d.textureBackgroundHolder[0]); },
         {"Camera"},
         {"MainMenuCanvas", "Shaping", "Painting"},
         {"EditCanvas"}},
        {"auction",
         [](UIManager& u, DataPotteryManager&) { u.OpenAuction(pot("A", "1")); },
         {"MainMenuCanvas", "Auction"},
         {"EditCanvas", "MainMenu", "Settings"},
         {}},
    };
    for (const Case& c : cases) {
        for (bool allShown : {false, true}) {
            ShellScene s;
            s.settle();
            // Forced after settle, so these states are the last ones written before the operation.
            // A path in kept must appear in this list, because it is compared with allShown;
            // Camera, Firing and SavePanel are not here and start as the settled scene leaves
            // them.
            for (const char* path : {"MainMenuCanvas", "EditCanvas", "MainMenu", "LibraryMenu",
                                     "Viewer", "Settings", "Auction", "Shaping", "Painting"})
                s.find(path).setActive(allShown);
            c.open(*s.screens, *s.library);
            // activeSelf reads the panel's own flag, so a panel counts as shown even if a parent
            // canvas is off.
            for (const char* path : c.shown)
                EXPECT_TRUE(s.find(path).activeSelf()) << c.name << ": " << path;
            for (const char* path : c.hidden)
                EXPECT_FALSE(s.find(path).activeSelf()) << c.name << ": " << path;
            for (const char* path : c.kept)
                EXPECT_EQ(s.find(path).activeSelf(), allShown) << c.name << ": " << path;
        }
    }
}

// The alpha runs from 0 or 1 according to the direction, not from the overlay's current value.
// With 0.2 s and 0.05 s frames each step is 0.25, so fading out gives 0.75 first although the
// overlay stood at 0.5. A 0.3 s frame on a 0.1 s fade must stop at 1 rather than overshoot to 3.
// The repeated last value in each row is an extra frame that proves the alpha then holds.
TEST(ScreenFade, StepsLinearlyAtTheEndOfEachFrameAndEndsOnItsValue) {
    struct Case {
        float time;
        bool on;
        float dt;
        std::vector<float> alphas;  // after each frame
    };
    const Case cases[] = {
        {0.1f, true, 0.02f, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f}},
        {0.2f, false, 0.05f, {0.75f, 0.5f, 0.25f, 0.0f, 0.0f}},
        {0.1f, true, 0.3f, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        ShellScene s;
        s.settle();
        // Half-transparent grey differs from both ends of the fade and from black, so an untouched
        // overlay, a wrong starting alpha and a colour left unchanged can all be told apart.
        s.screens->fadeOverLap->color = Color{0.5f, 0.5f, 0.5f, 0.5f};
        const SequenceHandle fade = s.screens->StartFade(c.time, c.on);
        EXPECT_EQ(s.overlayAlpha(), 0.5f) << "untouched before the first frame ends";
        EXPECT_EQ(s.screens->inputHeld(), c.on) << "taps are caught while going to black";
        for (float alpha : c.alphas) {
            s.h.frame(c.dt);
            EXPECT_NEAR(s.overlayAlpha(), alpha, 1e-5f) << c.time << " " << c.on << " " << c.dt;
        }
        EXPECT_FALSE(s.screens->isRunning(fade));
        EXPECT_FALSE(s.screens->inputHeld());
        EXPECT_EQ(s.screens->fadeOverLap->color.r, 0.0f) << "black";
    }
}

struct Listed {
    ShellScene s;
    std::vector<PotteryPoints> viewed;
    explicit Listed(int pots = 3) {
        s.settle();
        for (int i = 0; i < pots; ++i) s.savePot("Pot" + std::to_string(i));
    }
    // The callback captures this and runs frames later, when the selection is made, so the fixture
    // must stay in place until then. The list goes in by pointer and is read as the build
    // proceeds, so it too must outlive the build.
    void populate(const std::vector<PotteryPoints>* list, int openLast) {
        s.screens->PopulateLibrary(
            list, [this](const PotteryPoints& p) { viewed.push_back(p); }, s.app, openLast);
    }
    void populate(int openLast) { populate(&s.library->potteries, openLast); }
    // One flag per child, hidden entries included. activeInHierarchy makes a hidden entry report
    // false even if its own marker was left on.
    std::vector<bool> markers() {
        std::vector<bool> out;
        for (int i = 0; i < s.holder().childCount(); ++i)
            out.push_back(s.holder().child(i)->findChild("Selected")->activeInHierarchy());
        return out;
    }
    int shownEntries() {
        int n = 0;
        for (int i = 0; i < s.holder().childCount(); ++i) n += s.holder().child(i)->activeSelf();
        return n;
    }
    ui::Image& picture(int i) {
        return *s.holder().child(i)->find("Mask/Image")->getComponent<ui::Image>();
    }
    ui::Button& entry(int i) { return *s.holder().child(i)->getComponent<ui::Button>(); }
};

// With three pots, the call itself makes entry 0, frames one and two make entries 1 and 2, and
// frame three makes the selection.
TEST(LibraryList, BuildsOneEntryAFrameThenSelectsOpenLastAndStretches) {
    Listed l;
    l.populate(2);
    EXPECT_TRUE(l.s.shown("LibraryMenu"));
    EXPECT_FALSE(l.s.screens->sellOpenPanel->interactable());
    EXPECT_FALSE(l.s.screens->screeenShotPotteryButton->interactable());
    EXPECT_EQ(l.s.holder().childCount(), 1) << "the first entry at once";
    l.s.h.frame();
    l.s.h.frame();
    EXPECT_EQ(l.s.holder().childCount(), 3);
    EXPECT_TRUE(l.viewed.empty()) << "nothing selected before the list is complete";
    l.s.h.frame();
    EXPECT_EQ(l.markers(), (std::vector<bool>{false, false, true}));
    ASSERT_EQ(l.viewed.size(), 1u);
    EXPECT_EQ(l.viewed[0].name, "Pot2");
    EXPECT_EQ(l.s.holder().child(2)->findChild("Text")->getComponent<ui::Text>()->text, "Pot2");
    // Each listed pot adds 260 to the right edge: three give 780 + 10 - 900 = -110, and the two
    // left after the sale below give -370.
    EXPECT_EQ(l.s.screens->libraryHolder->offsetMax(), Vec2((240 + 20) * 3 + 10 - 900, 0));

    // A second visit reuses the entries; those past the list stay hidden.
    l.s.library->SetPotterySold(l.s.library->potteries[0].id, "Pot0");
    l.populate(7);  // outside the list: nothing is selected, the list still shows
    l.s.h.frames(4);
    EXPECT_EQ(l.s.holder().childCount(), 3);
    EXPECT_EQ(l.shownEntries(), 2);
    EXPECT_EQ(l.markers(), (std::vector<bool>{false, false, false}));
    // Still the one selection from the first visit, since index 7 matches no entry.
    EXPECT_EQ(l.viewed.size(), 1u);
    EXPECT_EQ(l.s.screens->libraryHolder->offsetMax(), Vec2(260 * 2 + 10 - 900, 0));
}

TEST(LibraryList, PotsAppendedDuringTheBuildAreListed) {
    Listed l(0);
    std::vector<PotteryPoints> growing{pot("First", "1")};
    // Index 1 is out of range at this moment and becomes valid through the push_back below. The
    // range must therefore be judged when the build ends, and the build may not hold on to
    // elements, which the growing vector can move.
    l.populate(&growing, 1);
    growing.push_back(pot("Late", "2"));
    l.s.h.frames(3);
    EXPECT_EQ(l.shownEntries(), 2);
    ASSERT_EQ(l.viewed.size(), 1u);
    EXPECT_EQ(l.viewed[0].name, "Late");
}

TEST(LibraryList, PicturesAndTheSaleButtonFollowTheSelectedPot) {
    Listed l(0);
    Texture photo(16, 16);
    PotteryPoints withPhoto = pot("Shot", "1", 12.5f);
    withPhoto.icon = Sprite::whole(photo);
    const PotteryPoints unpriced = pot("Bare", "2", 0.0f);
    std::vector<PotteryPoints> list{withPhoto, unpriced};
    l.populate(&list, 0);
    l.s.h.frames(3);
    // Comparing addresses shows that the entry displays the pot's own texture, not a copy.
    EXPECT_EQ(l.picture(0).overrideSprite->texture.get(), &photo);
    EXPECT_FALSE(l.picture(1).overrideSprite.has_value()) << "the default picture";
    EXPECT_TRUE(l.s.screens->sellOpenPanel->interactable());
    l.entry(1).onClick.invoke();
    EXPECT_FALSE(l.s.screens->sellOpenPanel->interactable()) << "a price of 0 does not sell";
    EXPECT_EQ(l.markers(), (std::vector<bool>{false, true}));

    // The same entries reused for other pots: no photograph stays behind.
    std::vector<PotteryPoints> swapped{unpriced, withPhoto};
    // Entry 0 showed the photograph a moment ago and now stands for the pot without one, so
    // filling an entry has to clear the override as well as set it.
    l.populate(&swapped, 0);
    l.s.h.frames(3);
    EXPECT_FALSE(l.picture(0).overrideSprite.has_value());
    EXPECT_TRUE(l.picture(1).overrideSprite.has_value());
}

// Three frames are just enough for three pots: two to finish the entries and one to select Pot1,
// which the sale then needs.
TEST(LibraryList, TheSaleGoesToTheAuctionOnceWithoutAFade) {
    Listed l;
    l.populate(1);
    l.s.h.frames(3);
    const int index = l.s.backIndex();
    l.s.screens->sellPotteryButton->onClick.invoke();
    EXPECT_TRUE(l.s.shown("Auction"));
    EXPECT_EQ(l.s.auction->potteryName, "Pot1");
    EXPECT_TRUE(l.s.env->auctionGlass->activeSelf());
    EXPECT_EQ(l.s.backIndex(), index);
    EXPECT_EQ(l.s.overlayAlpha(), 0.0f);
    // Emptied so that a second sale would be visible, as it would write the name again.
    l.s.auction->potteryName.clear();
    l.s.screens->sellPotteryButton->onClick.invoke();
    EXPECT_TRUE(l.s.auction->potteryName.empty()) << "a second tap sells nothing";
}

TEST(LibraryList, SelectionEndsARetakeAndTheRetakeButtonStartsOne) {
    Listed l;
    l.populate(0);
    l.s.h.frames(3);
    // Set by hand to stand for a retake in progress, which picking another pot must cancel.
    l.s.picture->updatePic = true;
    l.entry(2).onClick.invoke();
    EXPECT_FALSE(l.s.picture->updatePic);
    EXPECT_TRUE(l.s.screens->screeenShotPotteryButton->interactable());
    l.s.screens->screeenShotPotteryButton->onClick.invoke();
    EXPECT_TRUE(l.s.picture->updatePic);
    EXPECT_EQ(l.s.picture->index, 2);
    EXPECT_EQ(l.s.picture->potteryPoints.name, "Pot2");
    l.s.throughTransition();
    EXPECT_EQ(l.s.backIndex(), AppManager::kBackCamera);
    EXPECT_TRUE(l.s.shown("Camera"));
    // Two selections have happened by now, the automatic one and the tap. An action added at each
    // selection without removing the earlier one would count 2 here.
    ASSERT_EQ(l.s.screens->screeenShotPotteryButton->onClick.count(), 1u) << "one retake action";
}

// The pass with the panel at the root matters as much as the other: it proves the message is not
// logged for a correct layout.
TEST(ScreenPanels, ARatingPopUpUnderTheEditCanvasIsReported) {
    for (bool under : {false, true}) {
        SceneHarness h;
        h.build([&](Runtime& rt) {
            auto& screens = rt.createObject("Managers").addComponent<UIManager>();
            auto& edit = rt.createObject("EditCanvas");
            screens.editCanvas = &edit.addComponent<UIEditPottery>();
            // The panel sits two levels below the canvas, so a check of direct children alone
            // would miss it.
            auto& rate = rt.createObject("RateUs", under ? &edit.createChild("Camera") : nullptr);
            screens.rateUs = &rate.addComponent<RatingPanel>();
        });
        EXPECT_EQ(h.log().contains("under the edit canvas"), under);
    }
}

TEST(CoinCounters, EveryTextShowsTheAnnouncedAmount) {
    ShellScene s;
    s.h.runtime().createObject("Localization").addComponent<LocalizationManager>();
    std::vector<ui::Text*> texts;
    for (int i = 0; i < 2; ++i) {
        auto& object =
            ui::createElement(s.h.runtime(), "Coins" + std::to_string(i), &s.find("MainMenu"));
        texts.push_back(&object.addComponent<ui::Text>());
        object.addComponent<LocalizedTextNumber>();
    }
    s.screens->coinText = {texts[0]};
    // The null slot checks that an unassigned text is skipped and does not stop the update.
    s.screens->coinCointainerText = {texts[1], nullptr};
    s.h.frame();
    s.screens->UpdateCoins(1250);
    // The two amounts differ, so a counter written to the wrong group of texts would show.
    s.screens->UpdateCoinContainer(40);
    EXPECT_EQ(texts[0]->text, "1250");
    EXPECT_EQ(texts[1]->text, "40");
}

}  // namespace
}  // namespace clay
