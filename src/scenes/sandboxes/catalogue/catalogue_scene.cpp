// The catalogue sandbox: every colour, pattern, backdrop, body and preset shape of
// the authored catalogue on one sheet, each with the identifier the catalogue gives
// it, in sections headed by their localized names. `--scene catalogue`; laid out for
// the 1080 x 1920 reference. Each item's object is named by its identifier.
#include <string>
#include <vector>

#include "content/catalogue_fill.h"
#include "content/palette.h"
#include "library/data_pottery_manager.h"
#include "platform/render/camera.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/kit/widgets.h"
#include "scenes/sandboxes/sandbox_scenes.h"
#include "ui/localization_manager.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;
namespace palette = content::palette;

// The margins add up to the reference width: 24 + 1032 leaves another 24 of the 1080 on the right.
constexpr float kLeft = 24, kWidth = 1032, kPad = 24, kHeader = 56, kGap = 18;

// One thing to show: a picture (a sprite, or a tinted disc), its identifier.
struct Item {
    // Items are built with positional braces in buildCatalogue, so the order of these fields
    // matters: picture, tint, identifier.
    Sprite picture;
    Color tint = Color::white();
    std::string identifier;
};

// The layout of one section, also filled by position. The column count is a divisor in section(),
// so it must be above zero.
struct Grid {
    int columns;
    float cellHeight;
    Vec2 pictureSize;
    bool pictureBeside = false;  // colours: the chip left of its text
};

// Takes y as a distance down from the parent's top-left corner and negates it, because the
// interface's y axis points up: y = 300 becomes -300.
SceneObject& place(Runtime& rt, const std::string& name, SceneObject& parent, float x, float y,
                   float w, float h) {
    return createElement(rt, name, &parent, {x, -y}, {w, h}, {0.0f, 1.0f});
}

// A text from the top-left corner, aligned to `anchor` within its rectangle.
Text& words(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& text,
            float x, float y, float w, float h, int size, Color color,
            TextAnchor anchor = TextAnchor::UpperCenter) {
    Text& made =
        kit::label(rt, parent, name, "", {x, -y}, {w, h}, size, false, color, kit::kTopLeft);
    // Set directly rather than passed to the label as a key, which is how section() gives its
    // title, so an identifier appears exactly as the catalogue spells it.
    made.text = text;
    made.alignment = anchor;
    return made;
}

// A panel headed by a localized title, holding a grid of items; returns its height.
float section(Runtime& rt, SceneObject& canvas, kit::Pictures& pictures, float top,
              const std::string& titleKey, const std::vector<Item>& items, const Grid& grid) {
    // Rounds up, so a partly filled last row still gets its space: 7 items in 6 columns give (7 +
    // 5) / 6 = 2 rows. An empty list gives 0 rows and leaves a panel with only its heading.
    const int rows = (static_cast<int>(items.size()) + grid.columns - 1) / grid.columns;
    // Two rows of 162 make 56 + 324 + 12 = 392. The caller adds this height to its running top, so
    // it has to cover everything placed in the panel.
    const float height = kHeader + rows * grid.cellHeight + kPad / 2;
    auto& panel = place(rt, titleKey, canvas, kLeft, top, kWidth, height);
    kit::slicedChild(rt, panel, "Panel", pictures.card());

    Text& title = kit::label(rt, panel, "Title", titleKey, {kPad, -12}, {kWidth - 2 * kPad, 44}, 36,
                             true, palette::charcoal, kit::kTopLeft);
    title.alignment = TextAnchor::UpperLeft;

    // Six columns share 1032 - 48 = 984, which makes cells 164 wide; four make them 246, eight
    // 123.
    const float cellWidth = (kWidth - 2 * kPad) / static_cast<float>(grid.columns);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // Items fill row by row. With six columns and cells 164 by 162, item 7 lands in column 1
        // of row 1, at x = 24 + 164 = 188 and y = 56 + 162 = 218.
        const float x = kPad + (i % grid.columns) * cellWidth;
        const float y = kHeader + (i / grid.columns) * grid.cellHeight;
        auto& cell = place(rt, item.identifier, panel, x, y, cellWidth, grid.cellHeight);
        // A picture above its text is centred: 112 wide in a cell of 164 starts at 26. A picture
        // larger than its cell would give a negative offset and spill over both sides.
        const float px = grid.pictureBeside ? 0 : (cellWidth - grid.pictureSize.x) / 2;
        auto& pictureObject =
            place(rt, "Image", cell, px, 4, grid.pictureSize.x, grid.pictureSize.y);
        auto& picture = pictureObject.addComponent<ui::Image>();
        picture.sprite = item.picture;
        picture.color = item.tint;
        // Catalogue pictures differ in proportions, so they are fitted inside the grid's box and
        // not stretched to it.
        picture.preserveAspect = true;
        if (grid.pictureBeside) {
            // The text takes what the chip leaves: for a 52 chip in a 246 cell it starts at 60 and
            // is 182 wide, ending 4 short of the next cell.
            words(rt, cell, "Text", item.identifier, grid.pictureSize.x + 8, 2,
                  cellWidth - grid.pictureSize.x - 12, grid.cellHeight - 4, 16, palette::mutedText,
                  TextAnchor::UpperLeft);
        } else {
            // The picture starts 4 down, so the text at its height + 8 keeps a gap of 4. A cell of
            // 162 with a 112 picture leaves 42 for the identifier, so a taller picture needs a
            // taller cell.
            words(rt, cell, "Text", item.identifier, 2, grid.pictureSize.y + 8, cellWidth - 4,
                  grid.cellHeight - grid.pictureSize.y - 8, 16, palette::mutedText);
        }
    }
    return height;
}

// Flattens the lists into one run of items, in catalogue order. The sprites refer to the
// catalogue's textures, with icons looked up only when useIcons is set.
std::vector<Item> textureItems(const std::vector<TextureList>& lists,
                               const DataPotteryManager& manager, bool useIcons) {
    std::vector<Item> items;
    for (const TextureList& list : lists)
        for (size_t i = 0; i < list.textures.size(); ++i) {
            Texture* texture = list.textures[i].get();
            // An empty slot is skipped but still uses up its index, so the identifiers after it
            // keep matching their positions in the list.
            if (!texture) continue;
            Item item;
            item.identifier = DataPotteryManager::GenerateBackgroundID(texture, list.categoryName,
                                                                       static_cast<int>(i));
            // The editor's picture of the item: its icon when the catalogue has one.
            const Sprite* icon = useIcons ? manager.GetIcon(item.identifier) : nullptr;
            item.picture = icon ? *icon : Sprite::whole(*texture);
            items.push_back(std::move(item));
        }
    return items;
}

}  // namespace

// Builds the sheet from top to bottom. `top` is where the next panel begins: after a panel 192
// high, placed at 20 and followed by the gap of 18, the next one starts at 230.
void buildCatalogue(Runtime& rt) {
    rt.createObject("Localization").addComponent<LocalizationManager>();
    auto& cameraObject = rt.createObject("Main Camera");
    cameraObject.addComponent<Camera>().backgroundColor = palette::sand;

    auto& managers = rt.createObject("Managers");
    auto& manager = managers.addComponent<DataPotteryManager>();
    // Must come before the sections, which copy their items out of the manager as they are built
    // and do not follow later changes.
    content::fillCatalogue(manager.catalogue());
    auto& pictures = managers.addComponent<kit::Pictures>();

    Canvas& canvas = createCanvas(rt, "Canvas");
    SceneObject& root = canvas.object();
    float top = 20;

    // Colours have no picture of their own, so they share one disc, tinted through the item.
    std::vector<Item> colors;
    for (size_t i = 0; i < manager.colors.size(); ++i)
        colors.push_back(
            {pictures.disc(), manager.colors[i],
             DataPotteryManager::GenerateColorID(manager.colors[i], static_cast<int>(i))});
    top += section(rt, root, pictures, top, "Colors", colors, {4, 62, {52, 52}, true}) + kGap;

    top +=
        section(rt, root, pictures, top, "Patterns",
                textureItems(manager.texturePatternHolder, manager, true), {6, 162, {112, 112}}) +
        kGap;
    top += section(rt, root, pictures, top, "Backgrounds",
                   textureItems(manager.textureBackgroundHolder, manager, false),
                   {6, 176, {128, 128}}) +
           kGap;

    // A part without an icon gets an empty sprite, so its cell and identifier still appear and the
    // gap can be seen.
    std::vector<Item> parts;
    const auto& maxParts = manager.partHolder.maxParts;
    for (size_t i = 0; i < maxParts.size(); ++i)
        parts.push_back({maxParts[i].icon.value_or(Sprite{}), Color::white(),
                         DataPotteryManager::PartIdentifier(maxParts[i], static_cast<int>(i))});
    top += section(rt, root, pictures, top, "Parts", parts, {6, 168, {105, 120}}) + kGap;

    std::vector<Item> presets;
    const auto& shapes = manager.predefineShapeHolder.textures;
    for (size_t i = 0; i < shapes.size(); ++i)
        presets.push_back({shapes[i].icon.value_or(Sprite{}), Color::white(),
                           DataPotteryManager::PresetIdentifier(shapes[i], static_cast<int>(i))});
    // The heading comes from the holder's own category name, used as the title key. This is the
    // last panel, so its height is not needed.
    section(rt, root, pictures, top, manager.predefineShapeHolder.categoryName, presets,
            {8, 168, {110, 110}});
}

}  // namespace clay::scenes
