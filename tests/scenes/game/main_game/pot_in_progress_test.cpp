// The pot in progress, played on the game binary by the automation names: a
// first start has nothing to continue; a pot saved to the library ends its
// run of Continue; a second pot thrown from a preset, fired and brushed, then
// left for the main menu and the library, is still there to continue, also
// after a quit; Continue brings it back fired and painted exactly as it was
// left (left again, it is stored again byte for byte), the painter works on
// it after the restart, and the pot saved from it keeps its shape, height,
// lump, part and pattern layer. On the way the name field starts empty for
// each new pot and shows its count, in the warning colour at the cap, and a
// retake opens on its pot's own backdrop.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/scripted_run.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

class PotInProgressRoad : public ::testing::Test {
protected:
    // With `quiet`, the remote settings show no full-screen advert.
    int play(const std::string& name, const std::vector<std::string>& script, bool quiet = false) {
        const auto settings = folder / "quiet.json";
        std::ofstream(settings) << R"({"googleplay_interstitial_in_offset": -1})";
        const testing::ProgramRun run = testing::playScript(
            folder.path(), script, quiet ? "--remote-settings " + settings.string() : "",
            {.name = name});
        log = run.err;
        return run.exitCode;
    }
    // A preference as the sqlite3 command reads it; "" when absent.
    std::string preference(const std::string& key) {
        return testing::storedPreference(folder / "data", key);
    }

    testing::TempFolder folder;
    std::string log;
};

using nlohmann::json;
using testing::at;
using testing::drag;
using testing::expect;
using testing::shows;
using testing::tap;

TEST_F(PotInProgressRoad, ContinueBringsBackExactlyThePotLeftForTheLibraryAndAQuit) {
    const std::vector<std::string> first = {
        tap(0.6, "AcceptButton"),
        expect(1.6, "notInteractable", "ContinueButton"),  // a first start: nothing to continue
        // A pot saved to the library under a name.
        tap(1.7, "NewPotButton"),
        tap(2.6, "PresetStrip/Element2"),
        tap(3.6, "FireButton"),
        expect(10.0, "active", "CustomizationPanel"),
        tap(10.1, "CameraButton"),
        tap(11.0, "BackgroundTabs/Tab1"),
        tap(11.8, "BackgroundStrip/Element2"),
        tap(12.1, "SaveButton"),
        shows(12.7, "PotNameField/Count", "0/24"),
        tap(12.7, "PotNameField"),
        at(12.8, "\"text\":\"Blue Vase\""),
        shows(12.9, "PotNameField/Count", "9/24"),
        tap(13.0, "SaveToLibraryButton"),
        expect(14.5, "active", "LibraryMenu"),
        tap(14.6, "LibraryBackButton"),
        expect(15.5, "notInteractable", "ContinueButton"),  // saved: nothing in progress
        // The pot in progress: a preset, fired, a colour brushed round it.
        tap(15.6, "NewPotButton"),
        tap(16.5, "PresetStrip/Element4"),
        expect(16.9, "active", "InterstitialCloseButton"),
        tap(17.0, "InterstitialCloseButton"),
        tap(17.5, "FireButton"),
        expect(24.0, "active", "CustomizationPanel"),
        tap(24.1, "ColorsTab"),
        tap(25.0, "CustomizationStrip/Element4"),
        drag(25.2, 270, 500, 271, 495, 1.0),
        tap(26.4, "PaintingBackButton"),
        expect(27.3, "interactable", "ContinueButton"),
        // The library puts its own pot on the wheel; the pot in progress waits.
        tap(27.4, "LibraryButton"),
        expect(28.3, "active", "LibraryMenu"),
        tap(28.9, "LibraryBackButton"),
        expect(29.8, "interactable", "ContinueButton"),
        at(29.9, "\"quit\":true"),
    };
    ASSERT_EQ(play("first", first), 0) << log;
    const json left = json::parse(preference("PotInProgress"), nullptr, false);
    ASSERT_TRUE(left.is_object()) << "the pot in progress is stored under its own key";
    EXPECT_EQ(left["fired"], true);
    EXPECT_EQ(preference("ID"), "1") << "the library's keys are the saved pot's only";
    EXPECT_EQ(preference("1"), "Blue Vase-1");

    // Continued after the quit and left again: stored again exactly as it was.
    const std::vector<std::string> again = {
        expect(1.0, "interactable", "ContinueButton"),
        tap(1.1, "ContinueButton"),
        expect(2.0, "active", "CustomizationPanel"),  // fired: painting, not shaping
        tap(2.1, "PaintingBackButton"),
        expect(3.0, "interactable", "ContinueButton"),
        at(3.1, "\"quit\":true"),
    };
    ASSERT_EQ(play("again", again, true), 0) << log;
    EXPECT_EQ(json::parse(preference("PotInProgress"), nullptr, false), left);

    // Continued once more, brushed (the painter works on it), and saved.
    const std::vector<std::string> second = {
        tap(1.1, "ContinueButton"),
        expect(2.0, "active", "CustomizationPanel"),
        tap(2.1, "ColorsTab"),
        tap(3.0, "CustomizationStrip/Element1"),
        drag(3.2, 270, 560, 271, 556, 1.0),
        tap(4.5, "CameraButton"),
        expect(5.3, "active", "CameraPanel"),
        tap(5.4, "SaveButton"),
        expect(6.0, "active", "SavePopUp"),
        shows(6.0, "PotNameField/Text", ""),
        tap(6.1, "PotNameField"),
        at(6.2, "\"text\":\"Green Bowl and a very long tail\""),
        // The cap stops the name where the count says so.
        shows(6.3, "PotNameField/Text", "Green Bowl and a very lo"),
        shows(6.3, "PotNameField/Count", "24/24"),
        tap(6.4, "SaveToLibraryButton"),
        expect(7.9, "active", "LibraryMenu"),
        shows(7.9, "LibraryEntry1/Text", "Green Bowl and a very lo"),
        tap(8.0, "LibraryBackButton"),
        expect(8.9, "notInteractable", "ContinueButton"),
        at(9.0, "\"quit\":true"),
    };
    ASSERT_EQ(play("second", second, true), 0) << log;
    EXPECT_EQ(preference("PotInProgress"), "") << "the save ended the pot in progress";
    const json saved = json::parse(preference("Green Bowl and a very lo-Points2"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    for (const char* member :
         {"points", "scaling", "deformedPertancage", "partShape", "patternImage"})
        EXPECT_EQ(saved[member], left["pot"][member]) << member;
    EXPECT_NE(saved["coloringImage"], left["pot"]["coloringImage"]) << "the brush took";

    // A retake, the first camera of its run, opens on its pot's own backdrop
    // (the garden's third), and Save alone keeps it.
    const std::string garden =
        json::parse(preference("Blue Vase-Points1"), nullptr, false).value("backgroundID", "");
    ASSERT_NE(garden.find("~Garden~2"), std::string::npos) << garden;
    const std::vector<std::string> third = {
        tap(0.9, "LibraryButton"),
        tap(2.0, "LibraryEntry0"),
        tap(2.8, "RetakePhotoButton"),
        expect(3.7, "active", "CameraPanel"),
        expect(3.7, "notInteractable", "BackgroundTabs/Tab1"),
        expect(3.7, "interactable", "BackgroundTabs/Tab0"),
        tap(3.8, "SaveButton"),
        expect(5.0, "active", "LibraryMenu"),
        at(5.1, "\"quit\":true"),
    };
    ASSERT_EQ(play("third", third, true), 0) << log;
    EXPECT_EQ(json::parse(preference("Blue Vase-Points1"), nullptr, false)["backgroundID"], garden);
}

}  // namespace
}  // namespace clay
