/*
 * Turns catalogue items into identifier text, finds items again from that text, and flattens the
 * authored lists into element groups. The generators are static and depend only on their
 * arguments; ElementGroups passes each item's position in its list as the index. Reordering an
 * authored list therefore changes the identifiers built from it, and records stored under the old
 * text no longer match. The look-ups go the other way and compare names alone, so the category and
 * index in an identifier do not narrow the search.
 */
#include "catalogue/catalogue.h"

#include "platform/core/log.h"
#include "platform/core/text_format.h"

namespace clay {

std::string Catalogue::GenerateBackgroundID(const Texture* item, const std::string& category,
                                            int i) {
    // A null texture still gets both separators, so index 2 of "flowers" becomes "~flowers~2" and
    // the three fields stay in place.
    std::string id = item ? item->name : std::string();
    id += '~';
    id += category;
    id += '~';
    id += std::to_string(i);
    return id;
}

std::string Catalogue::ColorText(const Color& color) {
    return "RGBA(" + formatFixed3(color.r) + ", " + formatFixed3(color.g) + ", " +
           formatFixed3(color.b) + ", " + formatFixed3(color.a) + ")";
}

std::string Catalogue::GenerateColorID(const Color& item, int i) {
    return ColorText(item) + "color" + std::to_string(i);
}

std::string Catalogue::PartIdentifier(const PotteryPartInfo& part, int i) {
    // The index is left out here, so all parts without an icon share this one identifier.
    if (!part.icon) return "meh";
    return part.icon->name + "Part" + std::to_string(i);
}

std::string Catalogue::PresetIdentifier(const PredefinePartInfo& preset, int i) {
    // The key count is tested first because the next line reads key 0.
    if (preset.shape.keyCount() == 0) return "meh";
    return formatGeneral(preset.shape[0].value) + "PredefineShape" + std::to_string(i);
}

// The result points into iconsList and stays valid only while that vector is not changed.
const Sprite* Catalogue::GetIcon(const std::string& id) const {
    for (const auto& icon : iconsList) {
        if (icon.name == id) return &icon;
        // The 5 is the length of "_icon". With the length fixed, the prefix and suffix tests
        // together mean equality with name + "_icon" without building a string: "vase" accepts
        // "vase_icon" (4 + 5 = 9) but not "vase_big_icon".
        if (icon.name.size() + 5 == id.size() && id.starts_with(icon.name) && id.ends_with("_icon"))
            return &icon;
    }
    return nullptr;
}

Texture* Catalogue::GetBackgroundTexture(const std::string& id) const {
    // "vase~flowers~2" is cut to "vase". Without a "~", find gives npos and substr keeps the whole
    // text, so a bare texture name works too.
    const std::string name = id.substr(0, id.find('~'));
    for (const auto& category : textureBackgroundHolder) {
        for (const auto& handle : category.textures) {
            Texture* texture = handle.get();
            if (texture && texture->name == name) return texture;
        }
    }
    return nullptr;
}

namespace {

ElementGroup makeGroup(std::string id, std::string name, std::string tag) {
    ElementGroup group;
    group.id = std::move(id);
    group.name = std::move(name);
    group.tag = std::move(tag);
    return group;
}

void addTextures(ElementGroup& group, const TextureList& category) {
    for (size_t i = 0; i < category.textures.size(); ++i) {
        const Texture* texture = category.textures[i].get();
        if (!texture)
            log::warning("An empty texture slot in the category " + category.categoryName);
        // An empty slot keeps its place in the numbering, so the textures after it keep their
        // identifiers.
        group.elements.push_back(
            {Catalogue::GenerateBackgroundID(texture, category.categoryName, static_cast<int>(i)),
             texture ? texture->name : std::string()});
    }
}

}  // namespace

std::vector<ElementGroup> Catalogue::ElementGroups() {
    std::vector<ElementGroup> groups;
    for (const auto& category : texturePatternHolder) {
        ElementGroup group = makeGroup("1234Patterns" + category.categoryName,
                                       "Patterns" + category.categoryName, category.categoryName);
        addTextures(group, category);
        groups.push_back(std::move(group));
    }

    ElementGroup colourGroup = makeGroup("1234Color", "Color", "Color");
    for (size_t i = 0; i < colors.size(); ++i)
        colourGroup.elements.push_back(
            {GenerateColorID(colors[i], static_cast<int>(i)), ColorText(colors[i])});
    groups.push_back(std::move(colourGroup));

    ElementGroup partGroup = makeGroup("1234Parts", "Parts", "Parts");
    for (size_t i = 0; i < partHolder.maxParts.size(); ++i) {
        PotteryPartInfo& part = partHolder.maxParts[i];
        // `part` is a reference, so the identifier lands in the holder's own item and matches the
        // group element's text exactly. This write is why the method is not const.
        part.identifier = PartIdentifier(part, static_cast<int>(i));
        partGroup.elements.push_back(
            {part.identifier, part.icon ? part.icon->name : std::string("Not Set")});
    }
    groups.push_back(std::move(partGroup));

    for (size_t i = 0; i < textureBackgroundHolder.size(); ++i) {
        const TextureList& category = textureBackgroundHolder[i];
        // Background groups share one name and tag, so only the id tells them apart; the index
        // keeps it distinct even when two categories have the same name.
        ElementGroup group =
            makeGroup("1234Backgrounds_" + std::to_string(i) + category.categoryName, "Background",
                      "Background");
        addTextures(group, category);
        groups.push_back(std::move(group));
    }

    ElementGroup presetGroup =
        makeGroup("1234Predefine Shapes", "PredefineShape", "PredefineShape");
    for (size_t i = 0; i < predefineShapeHolder.textures.size(); ++i) {
        PredefinePartInfo& preset = predefineShapeHolder.textures[i];
        preset.identifier = PresetIdentifier(preset, static_cast<int>(i));
        const bool shaped = preset.shape.keyCount() > 0;
        presetGroup.elements.push_back(
            {preset.identifier, shaped ? std::string(kPresetElementName) : "Not Set"});
    }
    groups.push_back(std::move(presetGroup));
    return groups;
}

Handle<Texture> Catalogue::ownTexture(std::unique_ptr<Texture> texture) {
    if (!texture) return {};
    // The handle is taken before the move empties `texture`. Growth of the vector moves only the
    // owning pointers, so textures stay at their addresses.
    Handle<Texture> handle(texture.get());
    ownedTextures_.push_back(std::move(texture));
    return handle;
}

}  // namespace clay
