/*
 * Fills the catalogue with colours, pattern and background textures, and the icons for patterns,
 * parts and preset shapes. The textures are handed to the catalogue first, because the swatch jobs
 * read the patterns through it. Icon drawing is queued as jobs and run together by drawAll; the
 * images are then turned into sprites in the same order as they were queued.
 */
#include "content/catalogue_fill.h"

#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "content/backdrop_textures.h"
#include "content/cairo_picture.h"
#include "content/glaze_colors.h"
#include "content/interface_icons.h"
#include "content/parallel_draw.h"
#include "content/part_icons.h"
#include "content/pattern_swatches.h"
#include "content/pattern_textures.h"
#include "content/preset_shapes.h"

namespace clay::content {
namespace {

Sprite ownedSprite(Catalogue& manager, const Image& image, const std::string& name) {
    // The catalogue takes the texture over before the sprite is made from it, so the sprite refers
    // to the owned texture.
    Handle<Texture> texture = manager.ownTexture(toTexture(image, name));
    Sprite sprite = Sprite::whole(*texture.get());
    sprite.name = name;
    return sprite;
}

std::vector<TextureList> ownCategories(Catalogue& manager,
                                       std::vector<TextureCategory> categories) {
    std::vector<TextureList> lists;
    for (auto& category : categories) {
        TextureList list{category.categoryName, {}};
        for (auto& texture : category.textures)
            list.textures.push_back(manager.ownTexture(std::move(texture)));
        lists.push_back(std::move(list));
    }
    return lists;
}

}  // namespace

void fillCatalogue(Catalogue& manager) {
    manager.colors.clear();
    for (const GlazeColor& c : makeColors()) manager.colors.push_back(c.color);

    manager.texturePatternHolder = ownCategories(manager, makePatternCategories());
    manager.textureBackgroundHolder = ownCategories(manager, makeBackgroundCategories());
    std::vector<PresetShape> shapes = makePresetShapes();

    // Every icon is drawn at once on the workers, then made into sprites here.
    std::vector<std::function<Image()>> jobs;
    // Name and job are added in the same step, after the null check, so a skipped pattern leaves
    // both lists aligned. The index i still counts skipped ones, so an id reflects the place in
    // the category.
    std::vector<std::string> swatchNames;
    for (const TextureList& list : manager.texturePatternHolder)
        for (size_t i = 0; i < list.textures.size(); ++i) {
            const Texture* pattern = list.textures[i].get();
            if (!pattern) continue;
            swatchNames.push_back(
                Catalogue::GenerateBackgroundID(pattern, list.categoryName, static_cast<int>(i)));
            jobs.push_back([pattern] { return makePatternSwatch(*pattern); });
        }
    for (int id = 0; id < kPartCount; ++id) jobs.push_back([id] { return makePartIcon(id); });
    // The job keeps a reference into shapes, so that vector must not be resized or its elements
    // moved from until drawAll has returned.
    for (const PresetShape& shape : shapes)
        jobs.push_back([&shape] { return makePresetIcon(shape); });
    jobs.push_back([] { return makeIcon(IconKind::Parts); });
    jobs.push_back([] { return makeIcon(IconKind::Shapes); });
    std::vector<Image> images = drawAll(jobs);
    // One running index takes the images in queue order: swatches, parts, presets, then the two
    // category icons. With 20 swatches, part 0 gets images[20]. A job added or moved above needs
    // the matching change below.
    size_t next = 0;

    manager.iconsList.clear();
    for (const std::string& id : swatchNames)
        manager.iconsList.push_back(ownedSprite(manager, images[next++], id));

    PartHolder& parts = manager.partHolder;
    parts.maxParts.clear();
    for (int id = 0; id < kPartCount; ++id) {
        PotteryPartInfo part;
        part.id = id;
        part.icon = ownedSprite(manager, images[next++], partIconName(id));
        parts.maxParts.push_back(std::move(part));
    }

    PredefineShapesHolder& presets = manager.predefineShapeHolder;
    presets.categoryName = "Shapes";
    presets.textures.clear();
    for (PresetShape& shape : shapes) {
        PredefinePartInfo preset;
        preset.icon = ownedSprite(manager, images[next++], shape.name);
        // The shape can be moved out only now that its icon has been drawn from it.
        preset.shape = std::move(shape.shape);
        preset.scale = shape.scale;
        presets.textures.push_back(std::move(preset));
    }
    parts.categoryIcon = ownedSprite(manager, images[next++], "parts_icon");
    presets.categoryIcon = ownedSprite(manager, images[next++], "shapes_icon");
}

}  // namespace clay::content
