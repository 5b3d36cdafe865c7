// The catalogue put into its manager (owned textures, an editor icon for every
// pattern, look-ups by identifier), the clay surfaces (sizes, seamless both ways,
// normals that face out, raw clay grey-brown and fired clay warm), the icon family
// and the nine-slice pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/catalogue_fill.h"
#include "content/clay_textures.h"
#include "content/interface_icons.h"
#include "content/interface_sprites.h"
#include "content/part_icons.h"
#include "content/picture_checks.h"
#include "economy/base_group_holder.h"
#include "economy/cost_element.h"
#include "library/data_pottery_manager.h"

namespace clay::content {
namespace {

TEST(FillCatalogue, EveryItemIsReachableByItsIdentifier) {
    DataPotteryManager manager;
    fillCatalogue(manager.catalogue());
    EXPECT_GE(manager.colors.size(), 12u);
    ASSERT_GE(manager.texturePatternHolder.size(), 3u);
    ASSERT_GE(manager.textureBackgroundHolder.size(), 2u);

    // A pattern's identifier includes its position in its own list, so the index passed here must
    // be the list position. "daisy" at position 0 of "flowers", for instance, gives
    // "daisy~flowers~0", and the editor icon has to be found under that text.
    for (const TextureList& list : manager.texturePatternHolder)
        for (size_t i = 0; i < list.textures.size(); ++i) {
            ASSERT_NE(list.textures[i].get(), nullptr) << "the manager owns the texture";
            const std::string id = DataPotteryManager::GenerateBackgroundID(
                list.textures[i], list.categoryName, static_cast<int>(i));
            const Sprite* icon = manager.GetIcon(id);
            ASSERT_NE(icon, nullptr) << id << " has an editor swatch";
            EXPECT_NE(icon->texture.get(), nullptr);
        }
    for (const TextureList& list : manager.textureBackgroundHolder)
        for (size_t i = 0; i < list.textures.size(); ++i) {
            const std::string id = DataPotteryManager::GenerateBackgroundID(
                list.textures[i], list.categoryName, static_cast<int>(i));
            // Backgrounds are found by name alone, so comparing addresses also shows that no
            // earlier category holds a texture of the same name; otherwise that one would be
            // returned.
            EXPECT_EQ(manager.GetBackgroundTexture(id), list.textures[i].get()) << id;
        }

    const auto& parts = manager.partHolder.maxParts;
    ASSERT_EQ(parts.size(), static_cast<size_t>(kPartCount));
    std::set<std::string> ids;
    for (size_t i = 0; i < parts.size(); ++i) {
        // A part's id equals its position, so the same number serves as index and as id.
        EXPECT_EQ(parts[i].id, static_cast<int>(i));
        ASSERT_TRUE(parts[i].icon.has_value());
        EXPECT_NE(parts[i].icon->texture.get(), nullptr);
        EXPECT_TRUE(
            ids.insert(DataPotteryManager::PartIdentifier(parts[i], static_cast<int>(i))).second);
    }
    // The icon name, "Part" and the index are joined without separators: "body_plain", "Part" and
    // "0".
    EXPECT_EQ(DataPotteryManager::PartIdentifier(parts[0], 0), "body_plainPart0");
    const auto& presets = manager.predefineShapeHolder.textures;
    ASSERT_GE(presets.size(), 6u);
    for (const auto& p : presets) EXPECT_TRUE(p.icon && p.icon->texture.get());
    EXPECT_EQ(manager.predefineShapeHolder.categoryName, "Shapes");
    EXPECT_TRUE(manager.partHolder.categoryIcon && manager.predefineShapeHolder.categoryIcon);

    // The economy keys its stored records by these identifiers: every element of the
    // filled catalogue has one of its own, and no body or preset falls back to "meh".
    std::set<std::string> elementIds;
    // The set drops repeats while the counter does not, so the two sizes agree only if no
    // identifier occurs twice in any of the groups.
    size_t elementCount = 0;
    for (const auto& group : manager.GetAllElements())
        for (const auto& element : group->elements) {
            ++elementCount;
            EXPECT_NE(element->identifier, "meh");
            elementIds.insert(element->identifier);
        }
    EXPECT_GT(elementCount, 0u);
    EXPECT_EQ(elementIds.size(), elementCount) << "identifiers are unique";

    // Filling again replaces the catalogue instead of adding to it.
    const size_t icons = manager.iconsList.size();
    fillCatalogue(manager.catalogue());
    EXPECT_EQ(manager.iconsList.size(), icons);
    EXPECT_EQ(manager.partHolder.maxParts.size(), static_cast<size_t>(kPartCount));
}

TEST(ClayTextures, SeamlessSurfacesOfTheRightColour) {
    const ClayTextures clay = makeClayTextures();
    struct Case {
        const Texture* texture;
        int width, height;
        bool normal;
    } cases[] = {{clay.unFiredTexture.get(), 512, 256, false},
                 {clay.unFiredN.get(), 512, 256, true},
                 {clay.firedTexture.get(), 512, 512, false},
                 {clay.normalMapFired.get(), 512, 512, true}};
    for (const Case& c : cases) {
        ASSERT_NE(c.texture, nullptr);
        SCOPED_TRACE(c.texture->name);
        EXPECT_EQ(c.texture->width(), c.width);
        EXPECT_EQ(c.texture->height(), c.height);
        EXPECT_EQ(c.texture->wrapMode, WrapMode::Repeat);
        // True compares the last column with the first, the join round the pot; false compares the
        // last row with the first, the join up the wall. The allowance grows with the picture's
        // own texture: a typical difference of 2.0 permits a seam of 3.01, and the added 0.01
        // keeps a nearly flat picture from failing on a tiny step.
        for (bool columns : {true, false}) {
            const testing::Seam seam = testing::seamAcross(*c.texture, columns);
            EXPECT_LE(seam.seam, seam.typical * 1.5 + 0.01) << (columns ? "round" : "up");
        }
        // Average over the picture: normals lean little and face out; colours as named.
        double r = 0, g = 0, b = 0;
        for (const Color32& p : c.texture->getPixels()) r += p.r, g += p.g, b += p.b;
        const double n = static_cast<double>(c.width) * c.height;
        r /= n, g /= n, b /= n;
        // In a normal map a byte near 128 means no lean and 255 means fully outward. Blue above
        // 240 therefore asks for an average outward part of about 240 / 127.5 - 1 = 0.88.
        if (c.normal) {
            EXPECT_NEAR(r, 128, 6);
            EXPECT_NEAR(g, 128, 6);
            EXPECT_GT(b, 240);
        }
    }
    auto average = [](const Texture& t) {
        Color sum{0, 0, 0, 0};
        for (const Color32& p : t.getPixels()) sum = sum + Color::from32(p);
        return sum * (1.0f / static_cast<float>(t.width() * t.height()));
    };
    const Color raw = average(*clay.unFiredTexture), fired = average(*clay.firedTexture);
    EXPECT_GT(raw.r, raw.b) << "raw clay is brown-grey";
    // The gap between red and blue measures warmth. If the fired clay had a gap of 0.4, the raw
    // clay's would have to stay below 0.2.
    EXPECT_LT(raw.r - raw.b, (fired.r - fired.b) / 2) << "muted beside the fired clay";
    EXPECT_GT(fired.r - fired.b, 0.3f) << "fired clay is warm terracotta";
    EXPECT_GT(fired.r, raw.r);
}

// Raw clay reads as wet clay, not wood grain: its rings lie level round the pot
// (rows differ from each other far more than along themselves), only a shade
// apart, and its normals lean gently; a little sheen lifts the ring crests.
TEST(ClayTextures, RawClayHasSoftLevelRingsNotGrain) {
    const ClayTextures clay = makeClayTextures();
    const Texture& raw = *clay.unFiredTexture;
    // The weights add up to 1, so brightness runs from 0 to 1 and the limits below are fractions
    // of full white.
    auto light = [&](int x, int y) {
        const Color32 p = raw.getPixel(x, y);
        return (0.3 * p.r + 0.59 * p.g + 0.11 * p.b) / 255.0;
    };
    std::vector<double> all, rowMeans;
    double alongRows = 0;
    for (int y = 0; y < raw.height(); ++y) {
        double sum = 0, sq = 0;
        for (int x = 0; x < raw.width(); ++x) {
            const double l = light(x, y);
            all.push_back(l), sum += l, sq += l * l;
        }
        const double mean = sum / raw.width();
        rowMeans.push_back(mean);
        // This is the variance within one row, the mean of the squares less the square of the
        // mean. A row half at 0.4 and half at 0.6 has mean 0.5 and mean square 0.26, which gives
        // 0.01.
        alongRows += sq / raw.width() - mean * mean;
    }
    alongRows /= raw.height();
    double mean = 0, acrossRows = 0;
    for (double m : rowMeans) mean += m / static_cast<double>(rowMeans.size());
    // The variance of the row means shows how much rows differ from each other. Level rings make
    // it large and the variance along rows small; grain running up the wall would do the reverse.
    for (double m : rowMeans) acrossRows += (m - mean) * (m - mean) / rowMeans.size();
    std::sort(all.begin(), all.end());
    // The list must be sorted by now. With 512 by 256 texels the two positions are 124518 and
    // 6553, so the brightest and darkest twentieth are left out and a few stray specks cannot
    // widen the spread.
    const double spread = all[all.size() * 95 / 100] - all[all.size() * 5 / 100];
    EXPECT_GT(spread, 0.02) << "the rings show";
    EXPECT_LT(spread, 0.12) << "only a shade apart";
    EXPECT_GT(acrossRows, 3.0 * alongRows) << "level rings, not wavy grain";

    // Lean is summed as a length, so opposite leans add up here, whereas in a plain channel
    // average they cancel. A texel with red 133 and green 128 leans by about 5.5 / 127.5 = 0.043.
    double lean = 0;
    for (const Color32& n : clay.unFiredN->getPixels())
        lean += std::hypot(n.r - 127.5, n.g - 127.5) / 127.5;
    lean /= static_cast<double>(clay.unFiredN->width()) * clay.unFiredN->height();
    EXPECT_LT(lean, 0.06) << "gentle rings under the light";
}

TEST(InterfaceIcons, EveryKindDrawsInBothInks) {
    std::set<std::string> names;
    // The cast relies on the kinds being numbered from 0 to kIconKindCount - 1 without gaps.
    for (int i = 0; i < kIconKindCount; ++i) {
        const auto kind = static_cast<IconKind>(i);
        SCOPED_TRACE(std::string(iconName(kind)));
        EXPECT_TRUE(names.insert(std::string(iconName(kind))).second);
        const Image onCream = makeIcon(kind, 72, IconInk::OnCream);
        const Image onTerracotta = makeIcon(kind, 72, IconInk::OnTerracotta);
        ASSERT_EQ(onCream.width, 72);
        int drawn = 0;
        // Alpha is the fourth byte of each texel, hence the start at 3. Of the 5184 texels, more
        // than 259 and fewer than 4665 must be mostly opaque.
        for (size_t p = 3; p < onCream.pixels.size(); p += 4) drawn += onCream.pixels[p] > 128;
        EXPECT_GT(drawn, 72 * 72 / 20) << "the icon shows";
        EXPECT_LT(drawn, 72 * 72 * 9 / 10) << "and leaves its corners clear";
        EXPECT_NE(onCream.pixels, onTerracotta.pixels) << "the inks differ";
    }
    EXPECT_EQ(makeIconTexture(IconKind::Coin)->name, "coin");
}

TEST(InterfaceSprites, BordersHoldTheCornersAndTheShadowFallsBelow) {
    for (const bool panel : {true, false}) {
        SCOPED_TRACE(panel ? "panel" : "button");
        const NineSlicePicture p = panel ? makePanelPicture() : makeButtonPicture();
        const Image& im = p.image;
        const float radius = panel ? 36.0f : 28.0f;
        // Borders are inset plus corner radius, so the slices never cut a corner.
        EXPECT_FLOAT_EQ(p.border.x, p.inset.x + radius);
        // As used here, inset.y is the room below the body and inset.w the room above it, while
        // row 0 is the top of the picture.
        EXPECT_FLOAT_EQ(p.border.y, p.inset.y + radius);
        EXPECT_FLOAT_EQ(p.border.w, p.inset.w + radius);
        // Opposite borders must leave at least a strip between them, because that middle is what a
        // nine-slice stretches.
        EXPECT_LT(p.border.x + p.border.z, static_cast<float>(im.width));
        EXPECT_LT(p.border.y + p.border.w, static_cast<float>(im.height));
        // The middle is opaque fill; beyond the body, the shadow below is darker than above.
        const int cx = im.width / 2;
        // Unequal insets move the body's centre away from the picture's. With height 100, 20 below
        // and 10 above, the body spans rows 10 to 80 and the row tested is 50 - 5 = 45.
        EXPECT_EQ(im.row(im.height / 2 - static_cast<int>(p.inset.y - p.inset.w) / 2)[cx * 4 + 3],
                  255);
        // Both samples lie four rows outside the body, at equal distance from its edges, so their
        // alpha can be compared directly. In the same example they are rows 6 and 84.
        const int above = static_cast<int>(p.inset.w) - 4;
        const int below = im.height - static_cast<int>(p.inset.y) + 4;
        EXPECT_GT(im.row(below)[cx * 4 + 3], im.row(above)[cx * 4 + 3]);
        EXPECT_EQ(im.row(0)[3], 0) << "the picture's corner is clear";
    }
}

}  // namespace
}  // namespace clay::content
