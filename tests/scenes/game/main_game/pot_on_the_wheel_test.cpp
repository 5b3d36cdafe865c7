// What the wheel and the save hold from one pot to the next in "Main Game",
// driven by taps at 540 x 960 with frames of 0.02 s: each new pot's name
// field starts empty (no name runs into the next), a retake opens the camera
// on its pot's own backdrop (so Save alone keeps it), and a pot sold at the
// auction leaves the main menu's table; a pot put back on the wheel (from the
// library, or by Continue) starts with nothing to undo; and New Pot asks
// before it throws away a pot in progress that is not saved.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/app_manager.h"
#include "library/data_pottery_manager.h"
#include "library/pot_in_progress.h"
#include "paint/dynamic_texture.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "scenes/game/main_game/game_at_menu.h"
#include "scenes/game/main_game/main_game.h"
#include "ui/element_button.h"
#include "wheel/touch_control.h"

namespace clay::scenes {
namespace {

class PotOnTheWheel : public ::testing::Test, public testing::GameAtMenu {
protected:
    PotOnTheWheel() : GameAtMenu({.tapSettle = 0.5}) {}
    SceneObject& find(const std::string& path) { return object(path); }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    bool interactable(const std::string& path) {
        return find(path).getComponent<ui::Button>()->isInteractable();
    }
    DataPotteryManager& library() { return *g.stage.wheel.catalogue; }
    DynamicTexture& painter() { return *g.stage.wheel.painter; }
    bool undoLit() { return painter().replayImage->color == Color::white(); }
    // A colour stroke on the pot's belly, the finger straight from the swatch.
    void stroke() {
        tap("ColorsTab");
        closeAdvert();
        tap("CustomizationStrip/Element2");
        closeAdvert();
        h.press({270, 520});
        h.frames(20);
        h.release();
        h.frames(3);
    }
    TouchControl& touch() { return *g.stage.wheel.touch; }
    // The full-screen advert the pacing brings now and then, closed.
    void closeAdvert() {
        for (SceneObject* close : h.runtime().findAll("InterstitialCloseButton"))
            if (close->activeInHierarchy()) tap("InterstitialCloseButton");
    }
    // From the main menu to the camera with a new pot, fired.
    void newPotInTheCamera() {
        tap("NewPotButton", 1.2);
        tap("FireButton", 6.5);
        tap("CameraButton", 0.8);
        closeAdvert();
    }
    void saveNamed(const std::string& name) {
        tap("SaveButton");
        tap("PotNameField", 0.1);
        h.type(name);
        h.frames(2);
        tap("SaveToLibraryButton", 1.5);
    }
};

// (The field kept the last pot's name, and typing appended to it: "Blue
// Vase", then "Blue VaseGreen Bowl", and the cap cut the rest silently.)
TEST_F(PotOnTheWheel, EachNewPotStartsWithAnEmptyNameField) {
    const char* names[] = {"Blue Vase", "Green Bowl", "Tulip Bottle", "Night Cup"};
    for (const char* name : names) {
        newPotInTheCamera();
        tap("SaveButton");
        ASSERT_TRUE(shown("SavePopUp")) << name;
        EXPECT_EQ(g.save.nameField->text(), "") << name;
        EXPECT_EQ(library().potteryName, "") << name;
        EXPECT_FALSE(interactable("SaveToLibraryButton")) << "a name is asked for: " << name;
        tap("PotNameField", 0.1);
        h.type(name);
        h.frames(2);
        tap("SaveToLibraryButton", 1.5);
        ASSERT_TRUE(shown("LibraryMenu")) << name;
        EXPECT_EQ(library().potteries.back().name, name);
        tap("LibraryBackButton", 0.8);
    }
    EXPECT_EQ(library().potteries.size(), std::size(names));
}

// (The camera opened on the first backdrop, and tapped it: one Save put a
// garden pot's photograph in the workshop.)
TEST_F(PotOnTheWheel, ARetakeOpensOnItsPotsOwnBackdropAndSaveKeepsIt) {
    newPotInTheCamera();
    tap("BackgroundTabs/Tab1");
    tap("BackgroundStrip/Element2");
    const std::string garden = library().backgroundID;
    ASSERT_NE(garden.find("~2"), std::string::npos) << garden;
    saveNamed("Garden jug");
    ASSERT_EQ(library().potteries.size(), 1u);
    ASSERT_EQ(library().potteries[0].backgroundID, garden);

    // Another pot photographed in the workshop first: the last backdrop chosen is not the jug's.
    tap("LibraryBackButton", 0.8);
    newPotInTheCamera();
    ASSERT_NE(library().backgroundID, garden);
    tap("BackButton", 0.8);  // back to painting, unsaved
    tap("PaintingBackButton", 0.8);
    tap("LibraryButton", 1.0);

    tap("RetakePhotoButton", 0.8);
    ASSERT_TRUE(shown("CameraPanel"));
    EXPECT_EQ(library().backgroundID, garden);
    EXPECT_FALSE(interactable("BackgroundTabs/Tab1")) << "the garden tab is the current one";
    EXPECT_TRUE(interactable("BackgroundTabs/Tab0"));
    for (int i = 0; i < 3; ++i) {
        auto* button =
            find("BackgroundStrip/Element" + std::to_string(i)).getComponent<ElementButton>();
        ASSERT_TRUE(button && button->highlight) << i;
        EXPECT_EQ(button->highlight->activeSelf(), i == 2) << "the jug's backdrop is framed: " << i;
    }
    tap("SaveButton", 1.5);
    ASSERT_TRUE(shown("LibraryMenu"));
    EXPECT_EQ(library().potteries[0].backgroundID, garden);
}

// (The sold pot stayed on the table under the main menu.)
TEST_F(PotOnTheWheel, APotSoldAtTheAuctionLeavesTheTable) {
    const float freshHeight = touch().heightFactor();
    newPotInTheCamera();
    tap("SaveButton");
    tap("PotNameField", 0.1);
    h.type("Sold jug");
    h.frames(2);
    tap("SaveAndSellButton", 1.0);
    ASSERT_TRUE(shown("Auction"));
    ASSERT_TRUE(touch().IsLoadedFromLibrary());
    h.runFor(33.0);
    ASSERT_TRUE(shown("CollectButton"));
    tap("CollectButton", 1.0);
    ASSERT_TRUE(shown("MainMenu"));
    EXPECT_TRUE(library().potteries.empty()) << "sold";
    EXPECT_FALSE(touch().IsLoadedFromLibrary()) << "the sold pot is not on the wheel";
    EXPECT_FLOAT_EQ(touch().heightFactor(), freshHeight) << "the fresh lump is";
    EXPECT_FALSE(interactable("ContinueButton")) << "nothing in progress";
    EXPECT_FALSE(PotInProgress::Stored());
}

// (Putting a pot on the wheel recorded a part change: after Continue the undo
// icon was lit, and its undo changed the part of a pot the player had not
// touched.) The pot in progress is kept without its undo steps, so it comes
// back with none; the next part or stroke takes one again.
TEST_F(PotOnTheWheel, AContinuedPotStartsWithNothingToUndo) {
    newPotInTheCamera();
    saveNamed("Jug");
    tap("LibraryBackButton", 0.8);

    tap("NewPotButton", 1.2);
    tap("FireButton", 6.5);
    stroke();
    ASSERT_EQ(painter().undoSteps.size(), 1u);
    ASSERT_TRUE(undoLit());
    tap("PaintingBackButton", 0.8);
    tap("LibraryButton", 1.0);  // the jug slides onto the wheel
    ASSERT_TRUE(touch().IsLoadedFromLibrary());
    EXPECT_TRUE(painter().undoSteps.empty()) << "the library's pot brings no step";
    EXPECT_FALSE(undoLit());
    tap("LibraryBackButton", 0.8);

    ASSERT_TRUE(interactable("ContinueButton"));
    tap("ContinueButton", 1.2);
    closeAdvert();
    ASSERT_TRUE(shown("CustomizationPanel"));
    ASSERT_FALSE(touch().IsLoadedFromLibrary()) << "the pot in progress is back";
    EXPECT_TRUE(painter().undoSteps.empty()) << "nothing to undo";
    EXPECT_FALSE(undoLit()) << "the undo icon is grey";
    const int part = touch().partID;
    tap("UndoButton");
    EXPECT_EQ(touch().partID, part) << "an undo changes nothing";

    // The player's own changes take their steps again: a part, then a stroke.
    tap("PartsTab", 1.0);
    closeAdvert();
    tap("CustomizationStrip/Element2");
    closeAdvert();
    EXPECT_EQ(touch().partID, 2);
    EXPECT_EQ(painter().undoSteps.size(), 1u) << "the part's step";
    EXPECT_TRUE(undoLit());
    stroke();
    EXPECT_EQ(painter().undoSteps.size(), 2u) << "and the stroke's";
}

// (New Pot threw the pot in progress away without a word.) With one on the
// wheel New Pot asks first: No or Back keeps it, Yes starts the new pot.
// With none (a first start, or after a save) it starts at once.
TEST_F(PotOnTheWheel, NewPotAsksBeforeThrowingAwayAPotInProgress) {
    const auto newPot = [this] {
        tap("NewPotButton", 1.2);
        return shown("NewPotQuestion");
    };
    EXPECT_FALSE(newPot()) << "nothing in progress on a first start";
    ASSERT_TRUE(shown("DeformingPanel"));
    tap("PresetStrip/Element3");
    closeAdvert();
    const float shaped = touch().heightFactor();
    tap("ShapingBackButton", 0.8);
    ASSERT_TRUE(interactable("ContinueButton"));

    struct Case {
        const char* name;
        std::function<void()> answer;
    };
    const Case keeps[] = {
        {"No", [this] { tap("NewPotNoButton", 0.8); }},
        {"Back",
         [this] {
             h.pressBackKey();
             h.runFor(0.8);
         }},
    };
    for (const Case& c : keeps) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(newPot());
        EXPECT_TRUE(shown("MainMenu")) << "the menu stays behind the question";
        EXPECT_FALSE(shown("DeformingPanel"));
        c.answer();
        EXPECT_FALSE(shown("NewPotQuestion"));
        EXPECT_TRUE(shown("MainMenu"));
        EXPECT_FALSE(h.runtime().quitRequested());
        EXPECT_TRUE(interactable("ContinueButton")) << "the pot is kept";
        EXPECT_TRUE(PotInProgress::Stored());
    }
    tap("ContinueButton", 1.2);
    EXPECT_FLOAT_EQ(touch().heightFactor(), shaped) << "the same pot continued";
    tap("ShapingBackButton", 0.8);

    ASSERT_TRUE(newPot());
    tap("NewPotYesButton", 1.2);
    EXPECT_FALSE(shown("NewPotQuestion"));
    EXPECT_TRUE(shown("DeformingPanel")) << "a new pot";
    EXPECT_NE(touch().heightFactor(), shaped) << "the fresh lump";
    EXPECT_FALSE(PotInProgress::Stored());

    // Saved, the pot is in the library: nothing is lost, so nothing is asked.
    tap("FireButton", 6.5);
    tap("CameraButton", 0.8);
    closeAdvert();
    saveNamed("Kept jug");
    tap("LibraryBackButton", 0.8);
    EXPECT_FALSE(interactable("ContinueButton"));
    EXPECT_FALSE(newPot()) << "the saved pot is not asked about";
    EXPECT_TRUE(shown("DeformingPanel"));
}

}  // namespace
}  // namespace clay::scenes
