// The pot in progress in the store: kept and read back as it was, forgotten
// without a trace of the library's keys, and a stored record that is damaged
// (not JSON, the wrong types, layers that are not PNG pictures) reads as none
// with one warning and is left as it is.
#include "library/pot_in_progress.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "support/painted_layers.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

PotOnWheel paintedPot(const Texture& colour, const Texture& pattern) {
    PotOnWheel pot;
    pot.coloringLayer = &colour;
    pot.patternLayer = &pattern;
    pot.heightFactor = 0.31f;
    pot.deformedPertancage = 12.5f;
    pot.partShape.id = 2;
    pot.partShape.identifier = "Neck";
    pot.estimatedPrice = 50.0f;
    pot.points = {0.5f, 0.62f, 0.8f, 1.1f};
    return pot;
}

TEST(PotInProgress, IsKeptAndReadBackAsItWasAndForgottenAlone) {
    testing::ScopedDataFolder data;
    const auto colour = testing::paintedColourLayer(512, 120, testing::Coverage::Light);
    Texture pattern(512, 120);
    pattern.fill(Color32{0, 0, 0, 0});
    EXPECT_FALSE(PotInProgress::Stored());
    EXPECT_FALSE(PotInProgress::Read());

    ASSERT_TRUE(PotInProgress::Keep(paintedPot(*colour, pattern), true));
    PreferenceStore::closeShared();  // what a kill leaves: the disk only
    const auto read = PotInProgress::Read();
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->fired);
    EXPECT_EQ(read->estimatedPrice, 50.0f);
    EXPECT_EQ(read->pot.points, (std::vector<float>{0.5f, 0.62f, 0.8f, 1.1f}));
    EXPECT_EQ(read->pot.scaling, 0.31f);
    EXPECT_EQ(read->pot.deformedPertancage, 12.5f);
    EXPECT_EQ(read->pot.partShape.id, 2);
    EXPECT_TRUE(read->pot.name.empty() && read->pot.id.empty()) << "no library pot";

    PreferenceStore& store = PreferenceStore::shared();
    const auto keys = store.keys();
    PotInProgress::Forget();
    EXPECT_TRUE(store.persist());
    PreferenceStore::closeShared();
    EXPECT_FALSE(PotInProgress::Stored());
    EXPECT_EQ(PreferenceStore::shared().keys().size(), keys.size() - 1) << "only its own key went";
}

TEST(PotInProgress, ADamagedRecordReadsAsNoneWithOneWarningAndStaysAsItIs) {
    const std::string cases[] = {
        "not json at all",
        R"({"pot": 3, "fired": true})",
        R"({"pot": {"points": "many"}})",
        R"({"pot": {"coloringImage": "!!!", "patternImage": "!!!"}, "fired": false})",
        R"({"pot": {"coloringImage": "aGVsbG8=", "patternImage": "aGVsbG8="}})",
        R"([1, 2, 3])",
    };
    for (const std::string& text : cases) {
        testing::ScopedDataFolder data;
        PreferenceStore::shared().setString(PotInProgress::kKey, text);
        log::LogCapture capture;
        EXPECT_FALSE(PotInProgress::Read()) << text;
        EXPECT_EQ(capture.texts(log::Level::Warning).size(), 1u) << text;
        EXPECT_EQ(PreferenceStore::shared().getString(PotInProgress::kKey), text);
    }
}

}  // namespace
}  // namespace clay
