// The pot in progress, played on the game binary by the automation names: a
// first start has nothing to continue; a pot saved to the library ends its
// run of Continue; a second pot thrown from a preset, fired and brushed, then
// left for the main menu and the library, is still there to continue, also
// after a quit; Continue brings it back fired and painted, and the pot saved
// from it is exactly the pot that was left (shape, height, lump, part and both
// paint layers, byte for byte). On the way the name field starts empty for
// each new pot and shows its count, in the warning colour at the cap, and a
// retake opens on its pot's own backdrop.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace clay {
namespace {

class PotInProgressRoad : public ::testing::Test {
protected:
    int play(const std::string& name, const std::vector<nlohmann::json>& script) {
        const auto file = folder / (name + ".jsonl");
        std::ofstream out(file);
        for (const nlohmann::json& line : script) out << line.dump() << "\n";
        out.close();
        const char* bin = std::getenv("CLAYSPIN_BIN");
        const std::string command =
            std::string("timeout 300 ") + (bin ? bin : CLAYSPIN_BINARY_DIR "/clayspin") +
            " --offscreen --fixed-dt 0.02 --data-dir " + (folder / "data").string() + " --script " +
            file.string() + " 2>" + (folder / (name + ".err")).string();
        const int status = std::system(command.c_str());
        std::ifstream err(folder / (name + ".err"));
        std::ostringstream text;
        text << err.rdbuf();
        log = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A preference as the sqlite3 command reads it; "" when absent.
    std::string preference(const std::string& key) {
        const std::string command = "sqlite3 -batch -noheader " +
                                    (folder / "data" / "prefs.sqlite3").string() +
                                    " \"SELECT value FROM prefs WHERE key = '" + key + "'\"";
        std::string result;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[4096];
            size_t n = 0;
            while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.append(buffer, n);
            ::pclose(pipe);
        }
        if (!result.empty() && result.back() == '\n') result.pop_back();
        return result;
    }

    testing::TempFolder folder;
    std::string log;
};

using nlohmann::json;
json at(double t, const char* key, json value) {
    return json{{"t", t}, {key, std::move(value)}};
}
json tap(double t, const char* path) {
    return at(t, "tap", path);
}
json expect(double t, const char* what, const char* path) {
    return at(t, "expect", json{{what, path}});
}
json shows(double t, const char* path, const char* text) {
    return at(t, "expect", json{{"text", path}, {"equals", text}});
}

TEST_F(PotInProgressRoad, ContinueBringsBackExactlyThePotLeftForTheLibraryAndAQuit) {
    const std::vector<json> first = {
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
        at(12.8, "text", "Blue Vase"),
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
        at(25.2, "drag", json{{"from", {270, 500}}, {"to", {271, 495}}, {"seconds", 1.0}}),
        tap(26.4, "PaintingBackButton"),
        expect(27.3, "interactable", "ContinueButton"),
        // The library puts its own pot on the wheel; the pot in progress waits.
        tap(27.4, "LibraryButton"),
        expect(28.3, "active", "LibraryMenu"),
        tap(28.9, "LibraryBackButton"),
        expect(29.8, "interactable", "ContinueButton"),
        at(29.9, "quit", true),
    };
    ASSERT_EQ(play("first", first), 0) << log;
    const json left = json::parse(preference("PotInProgress"), nullptr, false);
    ASSERT_TRUE(left.is_object()) << "the pot in progress is stored under its own key";
    EXPECT_EQ(left["fired"], true);
    EXPECT_EQ(preference("ID"), "1") << "the library's keys are the saved pot's only";
    EXPECT_EQ(preference("1"), "Blue Vase-1");

    const std::vector<json> second = {
        expect(1.0, "interactable", "ContinueButton"),
        tap(1.1, "ContinueButton"),
        expect(2.0, "active", "CustomizationPanel"),  // fired: painting, not shaping
        tap(2.2, "CameraButton"),
        expect(3.0, "active", "CameraPanel"),
        tap(3.1, "SaveButton"),
        expect(3.7, "active", "SavePopUp"),
        shows(3.7, "PotNameField/Text", ""),
        tap(3.8, "PotNameField"),
        at(3.9, "text", "Green Bowl and a very long tail"),
        // The cap stops the name where the count says so.
        shows(4.0, "PotNameField/Text", "Green Bowl and a very lo"),
        shows(4.0, "PotNameField/Count", "24/24"),
        tap(4.1, "SaveToLibraryButton"),
        expect(5.6, "active", "LibraryMenu"),
        shows(5.6, "LibraryEntry1/Text", "Green Bowl and a very lo"),
        tap(5.7, "LibraryBackButton"),
        expect(6.6, "notInteractable", "ContinueButton"),
        at(6.7, "quit", true),
    };
    ASSERT_EQ(play("second", second), 0) << log;
    EXPECT_EQ(preference("PotInProgress"), "") << "the save ended the pot in progress";
    const json saved = json::parse(preference("Green Bowl and a very lo-Points2"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    for (const char* member :
         {"points", "scaling", "deformedPertancage", "partShape", "coloringImage", "patternImage"})
        EXPECT_EQ(saved[member], left["pot"][member]) << member;

    // A retake, the first camera of its run, opens on its pot's own backdrop
    // (the garden's third), and Save alone keeps it.
    const std::string garden =
        json::parse(preference("Blue Vase-Points1"), nullptr, false).value("backgroundID", "");
    ASSERT_NE(garden.find("~Garden~2"), std::string::npos) << garden;
    const std::vector<json> third = {
        tap(0.9, "LibraryButton"),
        tap(2.0, "LibraryEntry0"),
        tap(2.8, "RetakePhotoButton"),
        expect(3.7, "active", "CameraPanel"),
        expect(3.7, "notInteractable", "BackgroundTabs/Tab1"),
        expect(3.7, "interactable", "BackgroundTabs/Tab0"),
        // The backdrop chosen for it counts for the advertising's pacing.
        expect(3.8, "active", "InterstitialCloseButton"),
        tap(3.8, "InterstitialCloseButton"),
        tap(4.2, "SaveButton"),
        expect(5.4, "active", "LibraryMenu"),
        at(5.5, "quit", true),
    };
    ASSERT_EQ(play("third", third), 0) << log;
    EXPECT_EQ(json::parse(preference("Blue Vase-Points1"), nullptr, false)["backgroundID"], garden);
}

}  // namespace
}  // namespace clay
