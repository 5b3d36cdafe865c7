/*
 * Checks the text identifiers built for catalogue items and the look-ups that turn such text back
 * into a picture. The generators are compared with literal strings, so a changed separator, number
 * of decimals or suffix fails here. A fixture then fills one Catalogue with background, pattern
 * and icon lists in which some names repeat on purpose, and its look-up tests compare addresses to
 * tell the first match from a later one. The last test fires the selection hooks and checks that
 * listeners still see the derived type of the item.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace clay {
namespace {

std::unique_ptr<Texture> namedTexture(const std::string& name) {
    auto texture = std::make_unique<Texture>(4, 4);
    texture->name = name;
    return texture;
}

Sprite namedPicture(const std::string& name) {
    Sprite picture;
    picture.name = name;
    return picture;
}

// The value of the first key is the part that reaches the identifier: 0.5 gives
// "0.5PredefineShape0". The second key stays the same for every preset made here.
PredefinePartInfo presetStartingAt(float firstValue) {
    PredefinePartInfo preset;
    preset.shape.setKeys({{0.0f, firstValue, 0, 0}, {1.0f, 1.0f, 0, 0}});
    return preset;
}

TEST(CatalogueIdentifiers, AreProducedToTheLetter) {
    auto vase = namedTexture("vase");
    PotteryPartInfo withIcon;
    withIcon.icon = namedPicture("Bowl");
    PotteryPartInfo withoutIcon;

    // Colour channels are rounded to three decimals, so 0.6667 becomes 0.667, and the index
    // follows "color" with no separator. A part without an icon and a default preset give "meh"
    // whatever their index, so that fallback does not tell two items apart.
    const struct {
        std::string produced;
        std::string expected;
    } cases[] = {
        {Catalogue::GenerateBackgroundID(vase.get(), "flowers", 2), "vase~flowers~2"},
        {Catalogue::GenerateColorID(Color{1, 0, 0, 1}, 0),
         "RGBA(1.000, 0.000, 0.000, 1.000)color0"},
        {Catalogue::GenerateColorID(Color{0.25f, 0.5f, 0.6667f, 0.3333f}, 11),
         "RGBA(0.250, 0.500, 0.667, 0.333)color11"},
        {Catalogue::PartIdentifier(withIcon, 3), "BowlPart3"},
        {Catalogue::PartIdentifier(withoutIcon, 0), "meh"},
        {Catalogue::PartIdentifier(withoutIcon, 1), "meh"},
        {Catalogue::PresetIdentifier(presetStartingAt(0.5f), 0), "0.5PredefineShape0"},
        {Catalogue::PresetIdentifier(presetStartingAt(1.0f / 3.0f), 4), "0.3333333PredefineShape4"},
        {Catalogue::PresetIdentifier(PredefinePartInfo{}, 5), "meh"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.produced, c.expected);
}

class CatalogueLookUp : public ::testing::Test {
protected:
    void SetUp() override {
        // Ownership of the texture moves into the catalogue, and the list keeps the handle that
        // ownTexture returns. The texture therefore has to be handed over before it can be listed.
        auto add = [this](TextureList& list, const std::string& name) {
            list.textures.push_back(manager->ownTexture(namedTexture(name)));
        };
        TextureList studio{"Workshop", {}};
        add(studio, "bench");
        add(studio, "vase");
        TextureList garden{"Garden", {}};
        add(garden, "vase");  // a second "vase": the first category wins
        add(garden, "hedge");
        manager->textureBackgroundHolder = {studio, garden};
        TextureList pattern{"flowers", {}};
        add(pattern, "daisy");
        manager->texturePatternHolder = {pattern};
        // The two pictures named "Bowl" sit at positions 0 and 2, so a look-up that returned the
        // later one would give a different address.
        manager->iconsList = {namedPicture("Bowl"), namedPicture("Tall_icon"),
                              namedPicture("Bowl")};
    }

    Catalogue catalogue;
    Catalogue* manager = &catalogue;
};

TEST_F(CatalogueLookUp, GetIconMatchesTheNameOrTheNameWithIconSuffix) {
    const struct {
        std::string id;
        const Sprite* expected;
    } cases[] = {
        {"Bowl", &manager->iconsList[0]},       // the first of two equal names
        {"Bowl_icon", &manager->iconsList[0]},  // name + "_icon"
        {"Tall_icon", &manager->iconsList[1]},  // the picture's own name
        {"Tall", nullptr},                      // "X_icon" is not found by "X"
        {"Tall_icon_icon", &manager->iconsList[1]},
        {"_icon", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(manager->GetIcon(c.id), c.expected) << c.id;
}

// The name is the text before the first "~"; category and index play no part. The identifier made
// for Garden's own vase therefore yields the Workshop one, and "~Garden~1" has an empty name that
// matches nothing.
TEST_F(CatalogueLookUp, GetBackgroundTextureFindsTheFirstTextureOfTheName) {
    const auto& studio = manager->textureBackgroundHolder[0].textures;
    const auto& garden = manager->textureBackgroundHolder[1].textures;
    const struct {
        std::string id;
        Texture* expected;
    } cases[] = {
        {"vase~flowers~2", studio[1].get()},  // only the name counts
        {Catalogue::GenerateBackgroundID(garden[0], "Garden", 0), studio[1].get()},
        {"hedge~Garden~1", garden[1].get()},
        {"hedge", garden[1].get()},    // no "~": the whole id is the name
        {"daisy~flowers~0", nullptr},  // a pattern is not a background
        {"", nullptr},
        {"~Garden~1", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(manager->GetBackgroundTexture(c.id), c.expected) << c.id;
}

TEST_F(CatalogueLookUp, SelectionHooksCarryTheChosenItem) {
    std::vector<std::string> chosen;
    // The pointer form of dynamic_cast gives null on a mismatch, so an item that reached the
    // listener as a plain Info would be recorded as "not a colour". The listener refers to the
    // local vector, so the hook must not fire after this test body ends.
    manager->ColorEventClick.add([&](const Info& item) {
        const auto* colour = dynamic_cast<const PotteryColorInfo*>(&item);
        chosen.push_back(colour ? "colour " + item.identifier : "not a colour");
    });
    manager->partHolder.onClicked.add([&](const Info& item) {
        const auto* part = dynamic_cast<const PotteryPartInfo*>(&item);
        chosen.push_back(part ? "part " + std::to_string(part->id) : "not a part");
    });
    PotteryColorInfo red;
    red.identifier = Catalogue::GenerateColorID(Color::red(), 0);
    red.color = Color::red();
    PotteryPartInfo tall;
    tall.id = 2;
    manager->ColorEventClick.invoke(red);
    manager->partHolder.onClicked.invoke(tall);
    EXPECT_EQ(chosen, (std::vector<std::string>{"colour RGBA(1.000, 0.000, 0.000, 1.000)color0",
                                                "part 2"}));
}

}  // namespace
}  // namespace clay
