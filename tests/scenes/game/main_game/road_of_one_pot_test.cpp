// The road of one pot, played on the game binary as a player would, by the
// automation names: accept the terms, throw a pot and shape it by dragging,
// fire it, paint a colour and a pattern, choose a background, save it with a
// name; throw and save a second; restart, sell the second at the auction,
// collect, move the container into the coins; restart and find it all again.
// Between the runs the preference store is read with the sqlite3 command and
// the photographs with the JPEG decoder.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/codec/base64.h"
#include "platform/codec/jpeg.h"
#include "platform/codec/png.h"
#include "support/scripted_run.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

using testing::at;
using testing::drag;
using testing::expect;
using testing::shows;
using testing::tap;

class RoadOfOnePot : public ::testing::Test {
protected:
    // One run of the game on the script; its exit code, with stderr kept for the failure.
    int play(const std::string& name, const std::vector<std::string>& script) {
        const testing::ProgramRun run =
            testing::playScript(folder.path(), script, "", {.name = name});
        log = run.err;
        return run.exitCode;
    }

    // A preference as the sqlite3 command reads it from the store's table.
    std::string preference(const std::string& key) {
        return testing::storedPreference(data(), key);
    }
    int countOf(const std::string& key) { return testing::storedRows(data(), key); }

    std::filesystem::path data() const { return folder / "data"; }

    // How many pixels of a Base64 PNG layer carry paint (any alpha).
    static int paintedPixels(const std::string& layer) {
        auto bytes = base64::decode(layer);
        if (!bytes) return -1;
        auto image = png::decode(*bytes);
        if (!image) return -1;
        int painted = 0;
        for (size_t i = 3; i < image->pixels.size(); i += 4) painted += image->pixels[i] != 0;
        return painted;
    }

    testing::TempFolder folder;
    std::string log;
};

// From the main menu: a new pot shaped by two strokes on its walls, fired
// (the kiln takes 6.2 s with its fades), and painting open at `t` + 8.
std::vector<std::string> throwAndFire(double t) {
    return {
        tap(t, "NewPotButton"),
        expect(t + 0.8, "active", "DeformingPanel"),
        expect(t + 0.8, "inactive", "MainMenuCanvas"),
        drag(t + 0.9, 205, 548, 160, 528, 0.5),
        drag(t + 1.5, 335, 548, 380, 528, 0.5),
        tap(t + 2.1, "FireButton"),
        expect(t + 3.0, "active", "FiringPanel"),
        expect(t + 8.6, "active", "CustomizationPanel"),
    };
}

// From painting: the camera (where the sixth catalogue choice of the first
// pot, the camera's first background, brings the full-screen advertisement,
// closed by its button), and the save pop-up, the name typed, saved to the library.
std::vector<std::string> photographAndSave(double t, const std::string& typed, bool advert) {
    std::vector<std::string> lines = {
        tap(t, "CameraButton"),
        expect(t + 0.8, "active", "CameraPanel"),
    };
    if (advert) {
        lines.push_back(expect(t + 0.8, "active", "InterstitialCloseButton"));
        lines.push_back(tap(t + 0.85, "InterstitialCloseButton"));
    }
    const std::vector<std::string> rest = {
        tap(t + 0.9, "BackgroundStrip/Element1"),
        tap(t + 1.2, "SaveButton"),
        expect(t + 1.8, "active", "SavePopUp"),
        tap(t + 1.9, "PotNameField"),
        at(t + 2.0, "\"text\":\"" + typed + "\""),
        expect(t + 2.1, "interactable", "SaveToLibraryButton"),
        tap(t + 2.2, "SaveToLibraryButton"),
        expect(t + 3.6, "active", "LibraryMenu"),
        expect(t + 3.6, "inactive", "SavePopUp"),
    };
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

TEST_F(RoadOfOnePot, TwoPotsSavedOneSoldAndCollectedAndAllOfItThereAfterARestart) {
    // ---- the first run: consent, two pots thrown, fired, painted and saved -------------
    std::vector<std::string> first = {
        expect(0.5, "active", "AcceptButton"),
        tap(0.6, "AcceptButton"),
        expect(1.6, "active", "MainMenu/NewPotButton"),
        expect(1.6, "notInteractable", "LibraryButton"),
        shows(1.6, "MainMenu/TopBar/Coins/Number", "0"),
    };
    auto add = [&first](const std::vector<std::string>& lines) {
        first.insert(first.end(), lines.begin(), lines.end());
    };
    add(throwAndFire(1.7));
    add({
        // A colour brushed round the middle while the finger is held, then a pattern stamped.
        tap(9.8, "ColorsTab"),
        tap(10.8, "CustomizationStrip/Element2"),
        drag(11.0, 270, 545, 271, 540, 1.0),
        tap(12.3, "PatternsTab"),
        tap(13.3, "CustomizationStrip/Element1"),
        at(13.5, "\"down\":[270,500]"),
        at(13.7, "\"up\":[270,500]"),
    });
    add(photographAndSave(14.0, "Kept pot", true));
    add({
        shows(17.7, "LibraryEntry0/Text", "Kept pot"),
        expect(17.7, "interactable", "RetakePhotoButton"),
        tap(17.8, "LibraryBackButton"),
        expect(18.6, "active", "MainMenu"),
        expect(18.6, "notInteractable", "ContinueButton"),
        expect(18.6, "interactable", "LibraryButton"),
    });
    add(throwAndFire(18.7));
    add(photographAndSave(26.8, "\\b\\b\\b\\b\\b\\b\\b\\bSold pot", false));
    add({
        shows(30.5, "LibraryEntry1/Text", "Sold pot"),
        at(30.6, "\"quit\":true"),
    });
    ASSERT_EQ(play("first", first), 0) << log;

    EXPECT_EQ(preference("userAgreedGDPR"), "1");
    EXPECT_EQ(preference("ID"), "2");
    EXPECT_EQ(preference("Preview"), "2") << "two photographs handed out";
    EXPECT_EQ(preference("1"), "Kept pot-1");
    EXPECT_EQ(preference("2"), "Sold pot-2");
    const auto kept = nlohmann::json::parse(preference("Kept pot-Points1"), nullptr, false);
    const auto sold = nlohmann::json::parse(preference("Sold pot-Points2"), nullptr, false);
    ASSERT_TRUE(kept.is_object() && sold.is_object());
    EXPECT_EQ(kept["name"], "Kept pot");
    EXPECT_EQ(kept["id"], "1");
    EXPECT_EQ(kept["iconImage"], (data() / "Prev_0.jpg").string());
    EXPECT_EQ(sold["iconImage"], (data() / "Prev_1.jpg").string());
    EXPECT_LT(kept["deformedPertancage"].get<float>(), 100.0f) << "the strokes wore the lump";
    EXPECT_GT(paintedPixels(kept["coloringImage"]), 0) << "the colour was brushed on";
    EXPECT_GT(paintedPixels(kept["patternImage"]), 0) << "the pattern was stamped";
    EXPECT_EQ(paintedPixels(sold["coloringImage"]), 0);
    EXPECT_NE(kept["backgroundID"].get<std::string>().find("~1"), std::string::npos)
        << "the second background of the first category: " << kept["backgroundID"];
    for (const char* photograph : {"Prev_0.jpg", "Prev_1.jpg"}) {
        auto picture = jpeg::decode(bytesOf(testing::wholeFile(data() / photograph)));
        ASSERT_TRUE(picture.ok()) << photograph << ": " << picture.error();
        // 540 x 960: the whole width and three quarters of the height.
        EXPECT_EQ(picture->width, 540) << photograph;
        EXPECT_EQ(picture->height, 720) << photograph;
    }
    const int price = static_cast<int>(std::ceil(sold["price"].get<double>()));
    ASSERT_GT(price, 0);
    const std::string coins = std::to_string(price);

    // ---- the second run: the terms are remembered; the second pot sold ------------------
    const std::vector<std::string> second = {
        expect(0.8, "active", "MainMenu"),
        expect(0.8, "interactable", "LibraryButton"),
        tap(0.9, "LibraryButton"),
        shows(2.0, "LibraryEntry1/Text", "Sold pot"),
        tap(2.1, "LibraryEntry1"),
        tap(2.8, "SellOpenButton"),
        expect(3.4, "active", "SaleConfirmation"),
        tap(3.5, "SellButton"),
        expect(3.9, "active", "Auction"),
        shows(3.9, "Auction/PotName", "Sold pot"),
        at(4.0, "\"key\":\"back\""),  // does nothing during the auction
        expect(4.5, "active", "Auction"),
        expect(36.0, "active", "CollectButton"),
        shows(36.0, "Auction/Counter", coins),
        tap(36.1, "CollectButton"),
        expect(37.0, "active", "MainMenu"),
        shows(37.0, "MainMenu/CoinContainerButton/Number", coins),
        tap(37.1, "CoinContainerButton"),
        expect(37.8, "active", "CoinContainerPopUp"),
        shows(37.8, "CoinContainerPopUp/Amount/Number", coins),
        tap(37.9, "CollectCoinsButton"),
        expect(38.8, "inactive", "CoinContainerPopUp"),
        shows(38.8, "MainMenu/TopBar/Coins/Number", coins),
        shows(38.8, "MainMenu/CoinContainerButton/Number", "0"),
        at(38.9, "\"key\":\"back\""),  // the main menu's back key quits
    };
    ASSERT_EQ(play("second", second), 0) << log;
    EXPECT_EQ(preference("2"), "") << "a sold pot's index entry stays, empty";
    EXPECT_EQ(preference("Sold pot-Points2"), "");
    EXPECT_EQ(countOf("Sold pot-Points2"), 1);
    EXPECT_TRUE(std::filesystem::exists(data() / "Prev_1.jpg")) << "its photograph stays";
    EXPECT_EQ(preference("1"), "Kept pot-1");
    EXPECT_EQ(nlohmann::json::parse(preference("Kept pot-Points1"), nullptr, false), kept);

    // ---- the third run: the same state -----------------------------------------------------
    const std::vector<std::string> third = {
        expect(0.8, "active", "MainMenu"),
        shows(0.8, "MainMenu/TopBar/Coins/Number", coins),
        shows(0.8, "MainMenu/CoinContainerButton/Number", "0"),
        tap(0.9, "LibraryButton"),
        shows(1.8, "LibraryEntry0/Text", "Kept pot"),
        at(1.9, "\"key\":\"back\""),  // back to the main menu
        expect(2.6, "active", "MainMenu"),
        at(2.7, "\"key\":\"back\""),
    };
    ASSERT_EQ(play("third", third), 0) << log;
    EXPECT_EQ(preference("ID"), "2");
    EXPECT_EQ(preference("Preview"), "2");
}

}  // namespace
}  // namespace clay
