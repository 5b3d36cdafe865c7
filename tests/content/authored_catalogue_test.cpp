// The authored catalogue as the game relies on it: pattern stamps that tile the
// 512-texel paint layer (and one that does not), band heights the stamp can lay,
// names that make unique identifiers, backdrops the stage shows undistorted, preset
// curves the wheel can morph into, body icons for every part id, and category
// names that both language tables know.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "content/backdrop_textures.h"
#include "content/glaze_colors.h"
#include "content/part_icons.h"
#include "content/pattern_textures.h"
#include "content/picture_checks.h"  // tests/content
#include "content/preset_shapes.h"

namespace clay::content {
namespace {

int opaqueCount(const Image& image) {
    int n = 0;
    for (size_t i = 3; i < image.pixels.size(); i += 4) n += image.pixels[i] > 128;
    return n;
}

// Rows from the first to the last that hold an opaque pixel.
int opaqueHeight(const Image& image) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.row(y)[x * 4 + 3] > 128) {
                if (first < 0) first = y;
                last = y;
            }
    return first < 0 ? 0 : last - first + 1;
}

TEST(AuthoredPatterns, StampsFitTheLayerAndJoinThemselves) {
    const auto categories = makePatternCategories();
    ASSERT_GE(categories.size(), 3u);
    std::set<std::string> names;
    bool oneLeavesColumns = false;
    for (const auto& category : categories) {
        EXPECT_GE(category.textures.size(), 4u) << category.categoryName;
        EXPECT_EQ(category.categoryName.find('~'), std::string::npos);
        for (const auto& t : category.textures) {
            SCOPED_TRACE(category.categoryName + " / " + t->name);
            EXPECT_TRUE(names.insert(t->name).second) << "pattern names are unique";
            EXPECT_EQ(t->name.find('~'), std::string::npos);
            EXPECT_TRUE(t->width() >= 32 && t->width() <= 256) << t->width();
            if (512 % t->width() != 0) oneLeavesColumns = true;
            EXPECT_TRUE(t->height() >= 32 && t->height() <= 128 && t->height() % 16 == 0)
                << t->height() << " rows";
            EXPECT_EQ(t->wrapMode, WrapMode::Repeat);
            const Image image = t->toImage();
            EXPECT_GT(opaqueCount(image), image.width * image.height / 10) << "something to see";
            // Laid side by side round the pot, the stamp must not show where copies meet.
            const testing::Seam seam = testing::seamAcross(*t, true);
            EXPECT_LE(seam.seam, seam.typical + 0.05) << "seam " << seam.seam;
        }
    }
    EXPECT_TRUE(oneLeavesColumns) << "one pattern leaves the layer's last columns as they were";
}

TEST(AuthoredBackdrops, SquarePlacesWithUniqueNames) {
    const auto categories = makeBackgroundCategories();
    ASSERT_GE(categories.size(), 2u);
    std::set<std::string> names;
    for (const auto& category : categories) {
        EXPECT_GE(category.textures.size(), 3u) << category.categoryName;
        for (const auto& t : category.textures) {
            SCOPED_TRACE(t->name);
            EXPECT_TRUE(names.insert(t->name).second) << "unique across every background category";
            EXPECT_EQ(t->name.find('~'), std::string::npos);
            EXPECT_EQ(t->width(), kBackdropSize);
            EXPECT_EQ(t->height(), kBackdropSize);
            const Image image = t->toImage();
            EXPECT_EQ(opaqueCount(image), image.width * image.height) << "a backdrop has no holes";
        }
    }
}

TEST(AuthoredColors, TwelveOrMoreDistinctOpaqueGlazes) {
    const auto colors = makeColors();
    EXPECT_GE(colors.size(), 12u);
    std::set<std::tuple<int, int, int>> seen;
    for (const auto& c : colors) {
        EXPECT_EQ(c.color.a, 1.0f) << c.name;
        const Color32 q = c.color.to32();
        EXPECT_TRUE(seen.insert({q.r, q.g, q.b}).second) << c.name << " repeats a colour";
    }
}

TEST(AuthoredPresets, FifteenKeysInRangeAndIconsFromTheirCurves) {
    const auto presets = makePresetShapes();
    ASSERT_GE(presets.size(), 6u);
    std::set<std::string> names;
    int vaseHeight = 0, bowlHeight = 0;
    for (const auto& p : presets) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(names.insert(p.name).second);
        ASSERT_EQ(p.shape.keyCount(), kPresetKeyCount);
        for (int i = 0; i < kPresetKeyCount; ++i) {
            EXPECT_FLOAT_EQ(p.shape[i].time, static_cast<float>(i) * (1.0f / 15.0f));
            EXPECT_GE(p.shape[i].value, kShapeValueMin);
            EXPECT_LE(p.shape[i].value, kShapeValueMax);
        }
        // Within the wheel's height limits, so the first height stroke does not jump.
        EXPECT_GE(p.scale, 0.1f);
        EXPECT_LE(p.scale, 0.5f);
        const Image icon = makePresetIcon(p);
        EXPECT_EQ(icon.width, kPresetIconPixels);
        if (p.name == "vase") vaseHeight = opaqueHeight(icon);
        if (p.name == "bowl") bowlHeight = opaqueHeight(icon);
    }
    // Icons share one scale: the low bowl stands less than half as high as the vase.
    ASSERT_GT(bowlHeight, 0);
    EXPECT_LT(bowlHeight * 2, vaseHeight);
}

TEST(AuthoredPresets, TangentsFollowTheWheelsRule) {
    // Middle keys take the slope between their neighbours unless within 0.1 of the top limit.
    const KeyedCurve c = shapeCurve({0.5f, 0.8f, 1.2f, 1.0f});
    EXPECT_FLOAT_EQ(c[0].outTangent, (0.8f - 0.5f) / 0.25f);
    EXPECT_FLOAT_EQ(c[1].inTangent, (1.2f - 0.5f) / 0.5f);
    EXPECT_FLOAT_EQ(c[2].outTangent, 0.0f);
    EXPECT_FLOAT_EQ(c[3].inTangent, (1.0f - 1.2f) / 0.25f);
    EXPECT_FLOAT_EQ(shapeCurve({2.0f, 0.0f})[0].value, kShapeValueMax) << "values are clamped";
}

TEST(AuthoredParts, AnIconForEachBodyAndNoneBeyond) {
    std::set<std::string> names;
    for (int id = 0; id < kPartCount; ++id) {
        const Image icon = makePartIcon(id);
        EXPECT_EQ(icon.width, kPartIconWidth);
        EXPECT_EQ(icon.height, kPartIconHeight);
        EXPECT_GT(opaqueCount(icon), icon.width * icon.height / 5) << id;
        EXPECT_TRUE(names.insert(partIconName(id)).second);
    }
    EXPECT_TRUE(makePartIcon(kPartCount).empty());
    EXPECT_TRUE(makePartIcon(-1).empty());
    EXPECT_EQ(partIconName(kPartCount), "");
}

std::set<std::string> tableKeys(const std::string& language) {
    std::ifstream in(std::string(CLAYSPIN_SOURCE_DIR) + "/resources/Localization/" + language +
                     ".json");
    std::ostringstream text;
    text << in.rdbuf();
    std::set<std::string> keys;
    const auto table = nlohmann::json::parse(text.str(), nullptr, false);
    if (table.is_object() && table.contains("items"))
        for (const auto& item : table["items"]) keys.insert(item.value("key", ""));
    return keys;
}

TEST(AuthoredCatalogue, CategoryNamesAreKeysOfBothTables) {
    std::vector<std::string> names = {"Shapes"};
    for (const auto& c : makePatternCategories()) names.push_back(c.categoryName);
    for (const auto& c : makeBackgroundCategories()) names.push_back(c.categoryName);
    for (const std::string language : {"English", "Arabic"}) {
        const auto keys = tableKeys(language);
        ASSERT_FALSE(keys.empty()) << language;
        for (const auto& name : names) EXPECT_TRUE(keys.count(name)) << language << ": " << name;
    }
}

}  // namespace
}  // namespace clay::content
