// The flow controller's modes: each wrapped transition, resuming a pot, the
// main menu's buttons, the kiln sequence, requests repeated during a change of
// screen, the back key in every mode, and the coin container.
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "platform/render/mesh_renderer.h"
#include "shell_scene.h"

namespace clay {
namespace {

using testing::ShellScene;

// Runs frames until the back index reads `index` (at most `limit` seconds); the seconds it took.
double untilBackIndex(ShellScene& s, int index, float dt, double limit = 20.0) {
    // The index is tested before the first frame, so a scene already at `index` returns 0. Running
    // out of time is not reported: the result is then simply at least `limit`, and the caller's
    // own expectations have to notice it.
    double t = 0.0;
    while (s.backIndex() != index && t < limit) {
        s.h.frame(dt);
        t += dt;
    }
    return t;
}

// Takes a scene from the main menu to a fired pot ready for painting. The first transition must be
// over before OpenEditMode is asked for. The wait at the end is on the back index, since firing
// lasts far longer than one change of screen.
void fire(ShellScene& s) {
    s.app->StartNewPottery(true);
    s.throughTransition();
    s.app->OpenEditMode();
    untilBackIndex(s, AppManager::kBackPainting, 0.02f);
}

// Each request is checked twice: a few frames in, when the overlay is nearly opaque and the index
// must still be the old one, and after the transition, when index, panels and a clear overlay must
// all agree. Changing the mode at the moment of the request would fail the first check.
TEST(AppModes, EachTransitionActsBehindTheFadeAndSelectsItsMode) {
    struct Case {
        const char* name;
        void (AppManager::*open)();
        int index;
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {"settings",
         &AppManager::OpenSettings,
         AppManager::kBackSettings,
         {"Settings"},
         {"MainMenu", "LibraryMenu", "EditCanvas"}},
        {"library",
         &AppManager::OpenLibrary,
         AppManager::kBackLibrary,
         {"LibraryMenu"},
         {"MainMenu", "Settings", "EditCanvas"}},
        {"camera",
         &AppManager::OpenCamera,
         AppManager::kBackCamera,
         {"EditCanvas", "Camera"},
         {"MainMenuCanvas", "Shaping", "Painting"}},
        {"main menu",
         &AppManager::BackToMainMenu,
         AppManager::kBackMainMenu,
         {"MainMenu"},
         {"EditCanvas", "LibraryMenu", "Settings", "Auction"}},
    };
    for (const Case& c : cases) {
        ShellScene s;
        s.settle();
        // The painting index serves as a marker. None of the four targets uses it, so even the
        // main menu case, which starts on the main menu, shows whether and when its index was
        // written.
        s.back->SetCurrentBackButton(AppManager::kBackPainting);
        (s.app->*c.open)();
        s.h.frames(4);
        EXPECT_EQ(s.backIndex(), AppManager::kBackPainting) << c.name << ": not before black";
        EXPECT_GT(s.overlayAlpha(), 0.7f) << c.name;
        s.throughTransition();
        EXPECT_EQ(s.backIndex(), c.index) << c.name;
        for (const char* path : c.shown) EXPECT_TRUE(s.shown(path)) << c.name << ": " << path;
        for (const char* path : c.hidden) EXPECT_FALSE(s.shown(path)) << c.name << ": " << path;
        EXPECT_EQ(s.overlayAlpha(), 0.0f) << c.name;
    }
}

TEST(AppModes, ANewPotIsThrownOnTheFastWheel) {
    ShellScene s;
    s.settle();
    // Set by hand to the value a fired pot leaves behind, so the check below proves that starting
    // a new pot clears it.
    s.app->editedMood = true;
    s.app->StartNewPottery(true);
    s.throughTransition();
    EXPECT_EQ(s.backIndex(), AppManager::kBackThrowing);
    EXPECT_FALSE(s.app->editedMood);
    EXPECT_TRUE(s.shown("Shaping"));
    EXPECT_FALSE(s.shown("MainMenuCanvas"));
    EXPECT_TRUE(s.rig.touch->enabled());
    EXPECT_FALSE(s.rig.rotate->UserInput);
    // Textures are compared by address. A new pot wears entry 0 of the holder, and the kiln test
    // below expects entry 1 after firing.
    EXPECT_EQ(s.env->potteryHolder->mainTexture(), s.env->texturesHolder[0].get());
}

// StartNewPottery(false) is the continue request. It chooses the panel from two facts, fired and
// saved, and the wheel speed goes with the panel: 5 for painting, 450 for shaping. The shape on
// the wheel must survive in every case, even where shaping is chosen again.
TEST(AppModes, ContinuingResumesPaintingOnlyForAFiredPotNotYetSaved) {
    struct Case {
        bool fired, saved;
        bool painting;
    };
    // Reading the rows: an unfired pot returns to shaping, a fired and unsaved one to painting,
    // and a fired one already saved to shaping.
    const Case cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        ShellScene s;
        s.settle();
        if (c.fired) {
            fire(s);
        } else {
            s.app->StartNewPottery(true);
            s.throughTransition();
        }
        if (c.saved) {
            s.app->SavePottery(false);
            s.throughTransition();
        }
        // Read before leaving for the main menu and later compared exactly, without a tolerance,
        // because continuing must leave the curve untouched rather than rebuild something close to
        // it.
        const float firstKey = (*s.rig.touch->shapeCurve())[0].value;
        s.app->BackToMainMenu();
        s.throughTransition();
        s.app->StartNewPottery(false);
        s.throughTransition();
        EXPECT_EQ(s.shown("Painting"), c.painting) << "fired " << c.fired << " saved " << c.saved;
        EXPECT_EQ(s.shown("Shaping"), !c.painting);
        EXPECT_EQ(s.rig.rotate->rotationSpeed, c.painting ? 5.0f : 450.0f);
        EXPECT_EQ((*s.rig.touch->shapeCurve())[0].value, firstKey) << "the same pot";
    }
}

// The two buttons depend on different things. Saving the pot turns Continue off but the library
// on, and a further unsaved pot turns Continue on again. Each step returns to the main menu before
// reading the buttons.
TEST(AppModes, ContinueAndLibraryButtonsFollowTheWheelAndTheLibrary) {
    ShellScene s;
    s.settle();
    EXPECT_FALSE(s.screens->continueButton->interactable()) << "a first start: no pot to continue";
    EXPECT_FALSE(s.screens->libraryButtonInMainMenu->interactable()) << "an empty library";

    s.app->StartNewPottery(true);
    s.throughTransition();
    s.app->SavePottery(false);
    s.throughTransition();
    s.app->BackToMainMenu();
    s.throughTransition();
    EXPECT_FALSE(s.screens->continueButton->interactable()) << "the pot on the wheel is saved";
    EXPECT_TRUE(s.screens->libraryButtonInMainMenu->interactable());

    s.app->StartNewPottery(true);
    s.throughTransition();
    s.app->BackToMainMenu();
    s.throughTransition();
    EXPECT_TRUE(s.screens->continueButton->interactable());
}

// The sequence is run at three frame lengths because its timing must come from summed frame time,
// not from a number of frames. The state inside the kiln is checked first, then the same lights,
// halo, particles and backdrop are checked again to see that painting gets them back.
TEST(AppFiring, FiveSecondsOfFrameTimeInTheKilnThenPaintingAtIndexSix) {
    for (float dt : {0.02f, 0.05f, 0.1f}) {
        ShellScene s;
        s.settle();
        s.app->StartNewPottery(true);
        s.throughTransition();
        s.app->OpenEditMode();
        // Checked with no frame run since the request: unlike the faded transitions above, firing
        // changes the index and holds input at once.
        EXPECT_EQ(s.backIndex(), AppManager::kBackCamera) << "firing shares the camera's index";
        EXPECT_TRUE(s.screens->inputHeld());
        s.h.runFor(0.4, dt);
        EXPECT_TRUE(s.shown("Firing")) << dt;
        EXPECT_TRUE(s.halo->enabled());
        EXPECT_TRUE(s.env->fireParticle->object().activeSelf());
        EXPECT_TRUE(s.env->fireParticle->emitting);
        EXPECT_EQ(s.firstLight->color, Color::red());
        EXPECT_EQ(s.secondLight->intensity, 0.3f);
        EXPECT_FALSE(s.env->background->enabled()) << "no backdrop in the kiln";

        s.h.runFor(3.5, dt);
        EXPECT_NEAR(s.rig.rotate->rotationSpeed, 5.0f, 1e-3f) << "slowed down by 3.33 s";
        EXPECT_GT(s.editor->firingFillBar->fillAmount, 0.8f);
        // Brings the total to 5.4 s less two frames, which leaves room for the opening fade
        // besides the 5 s of firing. With dt 0.1 that is 0.4 + 3.5 + 1.3 = 5.2 s.
        s.h.runFor(1.5 - 2 * dt, dt);
        EXPECT_TRUE(s.shown("Firing")) << dt << ": still firing before its 5 s";

        // The two frames held back above are added again here, so painting is expected about 6.2 s
        // after the request at every frame length: for dt 0.1, 5.2 s plus 1.0 s. The tolerance
        // grows with dt because the wait can only end on a whole frame.
        const double rest = untilBackIndex(s, AppManager::kBackPainting, dt);
        EXPECT_NEAR(rest, 0.8 + 2 * dt, 2.5 * dt) << dt << ": fade in, fade out";
        EXPECT_TRUE(s.app->editedMood);
        EXPECT_FALSE(s.app->isFiring());
        EXPECT_FALSE(s.screens->inputHeld());
        EXPECT_TRUE(s.shown("Painting"));
        EXPECT_EQ(s.editor->firingFillBar->fillAmount, 0.0f);
        EXPECT_FALSE(s.halo->enabled());
        EXPECT_FALSE(s.env->fireParticle->object().activeSelf());
        EXPECT_EQ(s.firstLight->color, Color::white());
        EXPECT_EQ(s.firstLight->intensity, 1.2f);
        EXPECT_EQ(s.secondLight->intensity, 0.8f);
        EXPECT_TRUE(s.env->background->enabled());
        EXPECT_EQ(s.rig.baseBody->material->mainTexture(), s.rig.touch->firedTexture);
        // Painting starts with a pattern already chosen, the first texture of the first holder, so
        // the painter has something to apply before the player picks one.
        EXPECT_EQ(s.rig.painter->toMultiple.get(),
                  s.library->texturePatternHolder[0].textures[0].get());
        EXPECT_EQ(s.env->potteryHolder->mainTexture(), s.env->texturesHolder[1].get());
    }
}

TEST(AppRepeats, ARequestRepeatedDuringItsChangeOfScreenActsOnce) {
    // Each taps twice, the second tap a few frames into the first one's fade.
    {
        ShellScene s;
        s.settle();
        s.app->SavePottery(true);
        s.h.frames(2);
        s.app->SavePottery(true);
        s.throughTransition();
        EXPECT_EQ(s.library->potteries.size(), 1u) << "save and sell: one pot";
        EXPECT_TRUE(s.shown("Auction"));
    }
    {
        ShellScene s;
        s.settle();
        s.app->TakeScreenShot();
        s.h.frames(2);
        s.app->TakeScreenShot();
        s.throughTransition();
        // Extra frames after the transition, so that a second save or photograph arriving late
        // would still be counted.
        s.h.frames(10);
        EXPECT_EQ(s.library->potteries.size(), 1u) << "save to library: one pot";
        EXPECT_EQ(s.store().getInt(CameraScreenShot::kPreviewKey, 0), 1) << "one photograph";
        EXPECT_EQ(s.renderer.reads.size(), 1u);
    }
    {
        ShellScene s;
        s.settle();
        s.app->OpenEditMode();
        // Here the repeat comes in the middle of the firing, not in a fade. At 3.0 + 3.3 = 6.3 s
        // the first firing has just ended, by the roughly 6.2 s measured above. Had the second
        // request restarted it, it would run until about 9.2 s and isFiring would still be true.
        s.h.runFor(3.0);
        s.app->OpenEditMode();
        s.h.runFor(3.3);
        EXPECT_FALSE(s.app->isFiring()) << "fire: one firing";
        EXPECT_EQ(s.backIndex(), AppManager::kBackPainting);
    }
}

TEST(AppRepeats, TheScreenBeingLeftTakesNoTapsWhileItGoesToBlack) {
    ShellScene s;
    s.settle();
    // A pot in progress, so that Continue takes taps.
    s.app->StartNewPottery(true);
    s.throughTransition();
    s.app->BackToMainMenu();
    s.throughTransition();
    int clicks = 0;
    s.screens->continueButton->onClick.add([&] { ++clicks; });
    // The same rectangle is tapped all three times, so a difference in the count comes from what
    // lies over the button and not from where the tap lands.
    const ui::RectTransform& target = ui::rectOf(s.screens->continueButton->object());
    s.h.tap(target);
    EXPECT_EQ(clicks, 1);
    s.app->OpenSettings();
    s.h.tap(target);
    EXPECT_EQ(clicks, 1) << "the overlay took it";
    s.throughTransition();
    s.app->BackToMainMenu();
    s.throughTransition();
    s.h.tap(target);
    EXPECT_EQ(clicks, 2) << "taps reach the screen again once it shows";
}

TEST(AppBackKey, EachModeGoesBackAsItShould) {
    struct Case {
        const char* name;
        std::function<void(ShellScene&)> enter;
        int indexAfterBack;
        const char* shownAfterBack;
    };
    const Case cases[] = {
        {"library", [](ShellScene& s) { s.app->OpenLibrary(); }, AppManager::kBackMainMenu,
         "MainMenu"},
        {"settings", [](ShellScene& s) { s.app->OpenSettings(); }, AppManager::kBackMainMenu,
         "MainMenu"},
        {"throwing", [](ShellScene& s) { s.app->StartNewPottery(true); }, AppManager::kBackMainMenu,
         "MainMenu"},
        {"painting", fire, AppManager::kBackMainMenu, "MainMenu"},
        {"camera after firing",
         [](ShellScene& s) {
             fire(s);
             s.app->OpenCamera();
         },
         AppManager::kBackThrowing, "Painting"},
    };
    // The wait after `enter` lets the new mode settle before the key is pressed. In the last case
    // the index after going back is the throwing one while the Painting panel shows, so the index
    // alone does not tell which panel is open.
    for (const Case& c : cases) {
        ShellScene s;
        s.settle();
        c.enter(s);
        s.throughTransition();
        s.h.pressBackKey();
        s.throughTransition();
        EXPECT_EQ(s.backIndex(), c.indexAfterBack) << c.name;
        EXPECT_TRUE(s.shown(c.shownAfterBack)) << c.name;
        EXPECT_FALSE(s.h.runtime().quitRequested()) << c.name;
    }
}

// Both halves pick a state whose index would mean something else. Firing shares the camera's
// index, from which the back key normally leaves, and the auction is entered with the main menu's
// index, where the key quits. The key therefore has to respect the actual state too.
TEST(AppBackKey, DuringFiringOrTheAuctionTheBackKeyDoesNothing) {
    {
        ShellScene s;
        s.settle();
        s.app->StartNewPottery(true);
        s.throughTransition();
        s.app->OpenEditMode();
        s.h.runFor(2.0);
        s.h.pressBackKey();
        // Gives a change of screen wrongly started by the key the time to finish, so that it would
        // show in the checks.
        s.throughTransition();
        EXPECT_TRUE(s.app->isFiring()) << "the firing goes on";
        untilBackIndex(s, AppManager::kBackPainting, 0.02f);
        EXPECT_TRUE(s.shown("Painting"));
        EXPECT_FALSE(s.shown("MainMenuCanvas"));
    }
    {
        ShellScene s;
        s.settle();
        ASSERT_EQ(s.backIndex(), AppManager::kBackMainMenu);
        s.app->SavePottery(true);  // straight from the main menu's index
        s.throughTransition();
        ASSERT_TRUE(s.shown("Auction"));
        s.h.pressBackKey();
        s.throughTransition();
        EXPECT_FALSE(s.h.runtime().quitRequested()) << "the auction is not the main menu";
        EXPECT_TRUE(s.shown("Auction"));
    }
}

TEST(AppBackKey, OnTheMainMenuItQuits) {
    ShellScene s;
    s.settle();
    s.h.pressBackKey();
    EXPECT_TRUE(s.h.runtime().quitRequested());
}

// An empty container must leave both popup and index alone. With 120 coins it opens and takes its
// own index. It is then closed in two ways, by the back key and by its button.
TEST(CoinContainer, OpensOnlyWithCoinsWaitingAndTheBackKeyClosesItOrQuitsOnceItIsClosed) {
    ShellScene s;
    s.settle();
    s.app->CollectFromContainer(s.container);
    s.h.frames(25);
    EXPECT_FALSE(s.shown("CoinContainerPopUp")) << "an empty container";
    EXPECT_EQ(s.backIndex(), AppManager::kBackMainMenu);

    s.prices->setCoinsContainer(120);
    s.app->CollectFromContainer(s.container);
    s.h.frames(25);
    EXPECT_TRUE(s.shown("CoinContainerPopUp"));
    EXPECT_EQ(s.backIndex(), AppManager::kBackCoinContainer);
    s.h.pressBackKey();
    s.h.frames(25);
    EXPECT_FALSE(s.shown("CoinContainerPopUp")) << "closed by the back key";
    EXPECT_FALSE(s.h.runtime().quitRequested());

    s.app->CollectFromContainer(s.container);
    s.h.frames(25);
    s.h.tap(ui::rectOf(s.closeContainer->object()));
    s.h.frames(25);
    EXPECT_FALSE(s.shown("CoinContainerPopUp"));
    // Closing by the button leaves the container's index in place. The next back key must still
    // quit, so it has to go by whether the popup is showing; going by the index would make it
    // close a popup that is already gone.
    EXPECT_EQ(s.backIndex(), AppManager::kBackCoinContainer) << "closed by its button";
    EXPECT_FALSE(s.h.runtime().quitRequested());
    s.h.pressBackKey();
    EXPECT_TRUE(s.h.runtime().quitRequested()) << "the main menu shows, whatever the index";
}

}  // namespace
}  // namespace clay
