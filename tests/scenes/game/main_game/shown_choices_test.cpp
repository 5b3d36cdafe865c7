// What "Main Game" shows of the player's own choices, at 540 x 960 with frames
// of 0.02 s: a name typed in Arabic reads joined and right to left on the
// library card and at the auction in either language; the preset strip and
// the eraser frame what is really chosen; and in Arabic the editor's strips,
// tab bar and camera sheet read right to left, as do the house adverts' words;
// the library's pots, the adverts, the name's count and the auction's rows are mirrored.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/house_ads.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/runtime/runtime.h"
#include "platform/services/advertising.h"
#include "platform/services/application.h"
#include "platform/services/services.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "scenes/game/main_game/game_at_menu.h"
#include "scenes/game/main_game/main_game.h"
#include "ui/element_button.h"
#include "ui/localization_manager.h"
#include "wheel/touch_control.h"

namespace clay::scenes {
namespace {

// «جرة» as drawn, left to right: the taa marbuta alone (ra joins nothing after it), the
// final ra and the initial jim.
const std::string kJarTyped = "\u062C\u0631\u0629";
const std::string kJarDrawn = "\uFE93\uFEAE\uFE9F";

class ShownChoicesTest : public ::testing::Test, public testing::GameAtMenu {
protected:
    ShownChoicesTest() : GameAtMenu({.deferBuild = true, .tapSettle = 0.5}) {}
    void SetUp() override {
        Application::setSystemLanguageOverride("English");
        Services::of(h.runtime()).ads.setHouseLook(content::houseAdLook());  // as the game starts
        build();
    }
    void TearDown() override { Application::setSystemLanguageOverride(std::nullopt); }

    SceneObject& find(const std::string& path) { return object(path); }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    // The full-screen advert comes with some catalogue choices: closed when it shows.
    void closeAdvert() {
        if (!h.runtime().findAll("InterstitialCloseButton", true).empty())
            tap("InterstitialCloseButton", 0.6);
    }
    std::string text(const std::string& path) { return find(path).getComponent<ui::Text>()->text; }
    void language(int i) {
        LocalizationManager::instance->SetLanguage(i);
        h.frames(2);
    }
    // The framed buttons of a strip, in strip order, among those shown.
    std::vector<bool> framed(const std::string& strip) {
        std::vector<bool> out;
        SceneObject& row = find(strip);
        for (int i = 0; i < row.childCount(); ++i)
            if (row.child(i)->activeSelf())
                out.push_back(
                    row.child(i)->getComponent<ElementButton>()->highlight->activeInHierarchy());
        return out;
    }
    static std::vector<bool> only(size_t count, int at) {
        std::vector<bool> v(count, false);
        if (at >= 0) v[static_cast<size_t>(at)] = true;
        return v;
    }
    // The middle of an object on the screen, in game pixels from the left.
    float screenX(const std::string& path) { return h.pointAt(ui::rectOf(find(path))).x; }
};

TEST_F(ShownChoicesTest, ANameTypedInArabicReadsJoinedAndRightToLeftInEitherLanguage) {
    EXPECT_EQ(text::shapeTypedText(kJarTyped), kJarDrawn);
    EXPECT_EQ(text::shapeTypedText("Night Cup 2"), "Night Cup 2") << "other names as typed";

    tap("NewPotButton", 1.2);
    tap("FireButton", 6.5);
    tap("CameraButton", 0.8);
    tap("SaveButton");
    tap("PotNameField", 0.1);
    h.type(kJarTyped);
    h.frames(2);
    EXPECT_EQ(text("PotNameField/Text"), kJarDrawn) << "the field while typing";
    tap("SaveToLibraryButton", 1.5);
    ASSERT_EQ(g.stage.wheel.catalogue->potteries.size(), 1u);
    EXPECT_EQ(g.stage.wheel.catalogue->potteries[0].name, kJarTyped) << "stored as typed";
    ASSERT_TRUE(shown("LibraryEntry0"));
    EXPECT_EQ(text("LibraryEntry0/Text"), kJarDrawn) << "the library card, in English";

    // Arabic and back to English: the card is built again each visit.
    for (int lang : {1, 0}) {
        language(lang);
        tap("LibraryBackButton", 1.0);
        tap("LibraryButton", 1.5);
        EXPECT_EQ(text("LibraryEntry0/Text"), kJarDrawn) << "language " << lang;
    }

    tap("LibraryEntry0", 0.5);
    tap("SellOpenButton", 0.6);
    tap("SellButton", 1.0);
    ASSERT_TRUE(shown("Auction"));
    EXPECT_EQ(text("Auction/Header/PotName"), kJarDrawn) << "the auction's header";
}

TEST_F(ShownChoicesTest, ThePresetStripAndTheEraserFrameWhatIsChosen) {
    tap("NewPotButton", 1.2);
    const size_t presets = framed("PresetStrip").size();
    ASSERT_GE(presets, 4u);
    EXPECT_EQ(framed("PresetStrip"), only(presets, -1)) << "a fresh lump has no preset";
    tap("PresetStrip/Element3", 0.8);
    EXPECT_EQ(framed("PresetStrip"), only(presets, 3));
    tap("ResetButton", 1.0);
    EXPECT_EQ(framed("PresetStrip"), only(presets, -1)) << "after Reset";

    // Leaving and coming back to the same pot keeps its preset; a new pot starts bare.
    tap("PresetStrip/Element2", 0.8);
    tap("ShapingBackButton", 1.0);
    tap("ContinueButton", 1.2);
    EXPECT_EQ(framed("PresetStrip"), only(presets, 2)) << "the same pot, continued";
    tap("ShapingBackButton", 1.0);
    tap("NewPotButton");
    tap("NewPotYesButton", 1.2);  // the pot in progress given up
    EXPECT_EQ(framed("PresetStrip"), only(presets, -1)) << "a new pot";

    tap("FireButton", 6.5);
    ASSERT_TRUE(shown("CustomizationPanel"));
    tap("PatternsTab", 0.6);
    closeAdvert();
    tap("CustomizationStrip/Element2", 0.3);
    const size_t patterns = framed("CustomizationStrip").size();
    const DynamicTexture& painter = *g.stage.wheel.touch->customizingPottery;
    Texture* pattern = painter.toMultiple.get();
    ASSERT_NE(pattern, nullptr);
    EXPECT_FALSE(shown("EraserButton/Selected"));

    tap("EraserButton", 0.1);
    EXPECT_TRUE(shown("EraserButton/Selected")) << "the eraser on";
    EXPECT_EQ(painter.toMultiple.get(), g.stage.wheel.touch->eraser.get());
    EXPECT_EQ(framed("CustomizationStrip"), only(patterns, -1)) << "no pattern while erasing";

    tap("EraserButton", 0.1);
    EXPECT_FALSE(shown("EraserButton/Selected")) << "the eraser off";
    EXPECT_EQ(painter.toMultiple.get(), pattern) << "the pattern back";
    EXPECT_EQ(framed("CustomizationStrip"), only(patterns, 2));

    // A pattern tapped while erasing ends the erasing.
    tap("EraserButton", 0.1);
    tap("CustomizationStrip/Element1", 0.1);
    EXPECT_FALSE(shown("EraserButton/Selected"));
    EXPECT_EQ(framed("CustomizationStrip"), only(patterns, 1));

    // Colours: erasing clears the tint; a colour tapped ends it.
    tap("ColorsTab", 0.6);
    closeAdvert();
    tap("EraserButton", 0.1);
    EXPECT_TRUE(shown("EraserButton/Selected"));
    tap("CustomizationStrip/Element2", 0.1);
    EXPECT_FALSE(shown("EraserButton/Selected"));
}

TEST_F(ShownChoicesTest, InArabicTheEditorsRowsReadRightToLeft) {
    const std::string banner = "HouseBanner/Strip/Words/Title";
    h.runFor(1.0);  // the banner loads
    ASSERT_TRUE(shown(banner));
    EXPECT_EQ(text(banner), "Clayspin Studio");
    language(1);
    EXPECT_EQ(text(banner), LocalizationManager::instance->GetLocalizedValue("Clayspin Studio"))
        << "the house banner in the player's language";
    EXPECT_TRUE(text::readsRightToLeft(text(banner)));
    tap("NewPotButton", 1.2);
    EXPECT_GT(screenX("PresetStrip/Element0"), screenX("PresetStrip/Element1"));
    EXPECT_GT(screenX("PresetStrip/Element0"), 540 / 2) << "the first preset at the right";
    EXPECT_GT(screenX("ResetButton"), screenX("FireButton"));

    tap("FireButton", 6.5);
    ASSERT_TRUE(shown("CustomizationPanel"));
    tap("ColorsTab", 0.6);
    closeAdvert();
    EXPECT_GT(screenX("CustomizationStrip/Element0"), screenX("CustomizationStrip/Element1"));
    const std::vector<std::string> bar = {"PartsTab", "ColorsTab", "PatternsTab", "UndoButton",
                                          "CameraButton"};
    for (size_t i = 1; i < bar.size(); ++i)
        EXPECT_GT(screenX(bar[i - 1]), screenX(bar[i])) << bar[i - 1] << " before " << bar[i];
    tap("PatternsTab", 0.6);
    closeAdvert();
    EXPECT_GT(screenX("PatternTabs/Tab0"), screenX("PatternTabs/Tab1"));

    tap("CameraButton", 0.8);
    ASSERT_TRUE(shown("CameraPanel"));
    EXPECT_GT(screenX("CameraSheet/BackButton"), screenX("CameraSheet/SaveButton"));
    EXPECT_LT(find("CameraSheet/BackButton/Icon").transform().localScale().x, 0.0f)
        << "the arrow points right";
    EXPECT_GT(screenX("CameraSheet/BackButton/Icon"), screenX("CameraSheet/BackButton/Text"));
    EXPECT_GT(screenX("BackgroundStrip/Element0"), screenX("BackgroundStrip/Element1"));

    language(0);
    EXPECT_EQ(text(banner), "Clayspin Studio");
    EXPECT_LT(screenX("CameraSheet/BackButton"), screenX("CameraSheet/SaveButton"))
        << "English again";
    EXPECT_GT(find("CameraSheet/BackButton/Icon").transform().localScale().x, 0.0f);
    EXPECT_LT(screenX("BackgroundStrip/Element0"), screenX("BackgroundStrip/Element1"));
}

// Pairs of objects that swap sides in Arabic: `right` is right of `left` on the screen in
// Arabic and left of it in English, each checked in both languages, switched at run time.
struct SwappedPair {
    const char* right;
    const char* left;
};

TEST_F(ShownChoicesTest, InArabicTheLibraryAdvertsNameCountAndAuctionAreMirrored) {
    auto bothWays = [this](const std::vector<SwappedPair>& pairs, const char* where) {
        for (int lang : {1, 0, 1, 0}) {
            language(lang);
            h.frames(2);  // the layout groups place again
            for (const SwappedPair& p : pairs)
                EXPECT_EQ(screenX(p.right) > screenX(p.left), lang == 1)
                    << where << ": " << p.right << " / " << p.left << " in language " << lang;
        }
    };
    auto alignedRight = [this](const std::string& path) {
        return static_cast<int>(find(path).getComponent<ui::Text>()->alignment) % 3 == 2;
    };
    const std::string count = "SavePopUp/Panel/PotNameField/Count";
    const std::string title = "HouseBanner/Strip/Words/Title";
    h.runFor(1.0);  // the banner loads
    for (int lang : {1, 0}) {
        language(lang);
        EXPECT_EQ(find("ContinueButton/Icon").transform().localScale().x < 0.0f, lang == 1)
            << "Continue's arrow points the way the words read";
    }
    for (const char* name : {"Cup", "Jug"}) {
        tap("NewPotButton", 1.2);
        tap("FireButton", 2.0);
        for (int lang : {1, 0}) {
            language(lang);
            EXPECT_EQ(find("FiringCard/Track/FiringFill").transform().localScale().x < 0.0f,
                      lang == 1)
                << "the kiln's bar fills from the right in Arabic";
        }
        h.runFor(4.5);
        tap("CameraButton", 0.8);
        closeAdvert();
        tap("SaveButton");
        tap("PotNameField", 0.1);
        h.type(name);
        h.frames(2);
        bothWays({{"SavePopUp/Panel/PotNameField/Text", count.c_str()},
                  {"SavePopUp/Panel/Title", "SaveCloseButton"}},
                 "the save pop-up");
        language(1);
        EXPECT_EQ(text(count), LocalizationManager::instance->ConvertNumber("3/24"));
        EXPECT_NE(text(count), "3/24") << "the language's own digits";
        language(0);
        EXPECT_EQ(text(count), "3/24");
        tap("SaveToLibraryButton", 1.5);
        if (std::string(name) == "Cup") tap("LibraryBackButton", 1.0);
    }
    ASSERT_TRUE(shown("LibraryEntry1"));
    bothWays({{"LibraryEntry0", "LibraryEntry1"}}, "the library's pots");
    language(1);
    EXPECT_GT(screenX("LibraryEntry0"), 540 / 2) << "the first pot at the right";
    // A list built while in Arabic starts at the right too.
    tap("LibraryBackButton", 1.0);
    tap("LibraryButton", 1.5);
    EXPECT_GT(screenX("LibraryEntry0"), screenX("LibraryEntry1")) << "built in Arabic";
    EXPECT_GT(screenX("LibraryEntry0"), 540 / 2);
    language(0);

    bothWays({{"HouseBanner/Strip/Icon", "HouseBanner/Strip/Words"},
              {"HouseBanner/Strip/Words", "HouseBanner/Strip/AdBadge"}},
             "the banner");
    language(1);
    EXPECT_TRUE(alignedRight(title)) << "the banner's words beside its tile";
    language(0);
    EXPECT_FALSE(alignedRight(title));

    std::unique_ptr<InterstitialAd> card = Services::of(h.runtime()).ads.createInterstitial("unit");
    card->loadAd();
    h.frames(AdService::kInterstitialLoadFrames + 1);
    card->show();
    h.frames(2);
    bothWays({{"HouseInterstitial/AdBadge", "InterstitialCloseButton"}}, "the full-screen advert");
    card->close();
    h.frames(2);

    tap("LibraryEntry0", 0.5);
    tap("SellOpenButton", 0.6);
    tap("SellButton", 1.0);
    ASSERT_TRUE(shown("Auction"));
    h.runFor(3.0);  // a bid or two
    bothWays({{"Auction/ContainerCard/Jar", "Auction/ContainerCard/Amount"},
              {"Auction/Header/Coin", "Auction/Header/Counter"},
              {"Auction/Header/Title", "SoldCorner/SoldMark"}},
             "the auction");
}

}  // namespace
}  // namespace clay::scenes
