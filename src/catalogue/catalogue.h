// The catalogue: the authored lists of everything a pot can be given (colours,
// pattern and background categories, bodies, preset shapes, icons), the hooks
// the editor raises when an item is chosen, the identifier scheme that names
// every item, the look-ups by identifier, and the element groups the economy
// keeps a cost record for. Identifiers are the join between the catalogue,
// the economy's stored element records and the editor, so they are produced
// to the letter:
//   texture i of category c     name~c~i            ("vase~flowers~2")
//   colour i                    RGBA(r, g, b, a)colori, three decimals each
//                               ("RGBA(1.000, 0.000, 0.000, 1.000)color0")
//   part i                      icon name + "Part" + i, "meh" without an icon
//   preset i                    first key value (7-digit general text) +
//                               "PredefineShape" + i, "meh" without keys
// Look-ups that find nothing answer null; callers keep what they had.
//
// The scene builder fills it (the authored content does, src/content).
// Textures it uses may be handed to ownTexture() so they live as long as the
// catalogue. Whoever owns it (DataPotteryManager) hands it to the economy by
// handle; it knows nothing of the economy's records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_holders.h"
#include "catalogue/catalogue_items.h"
#include "platform/core/color.h"
#include "platform/render/texture.h"
#include "platform/runtime/trackable.h"

namespace clay {

// One element group of the catalogue as the economy takes it: its identifier,
// name and tag, and each element's identifier and name.
struct ElementGroup {
    struct Element {
        std::string identifier;
        std::string name;
    };
    std::string id;
    std::string name;
    std::string tag;
    std::vector<Element> elements;
};

class Catalogue : public Trackable {
public:
    Catalogue() = default;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // The solid colours, in display order.
    std::vector<Color> colors;
    // Icons that replace an item's own picture in the editor (see GetIcon).
    std::vector<Sprite> iconsList;
    std::vector<TextureList> texturePatternHolder;
    std::vector<TextureList> textureBackgroundHolder;
    PartHolder partHolder;
    PredefineShapesHolder predefineShapeHolder;
    // Raised by the editor when a colour, background or pattern is chosen.
    MyEvent ColorEventClick;
    MyEvent BackgroundEventClick;
    MyEvent PatternsEventClick;

    // texture name + "~" + category + "~" + i; a missing texture counts as an empty name.
    static std::string GenerateBackgroundID(const Texture* item, const std::string& category,
                                            int i);
    static std::string GenerateBackgroundID(const Handle<Texture>& item,
                                            const std::string& category, int i) {
        return GenerateBackgroundID(item.get(), category, i);
    }
    // ColorText(item) + "color" + i.
    static std::string GenerateColorID(const Color& item, int i);
    // "RGBA(r, g, b, a)", each component with three decimals.
    static std::string ColorText(const Color& color);
    static std::string PartIdentifier(const PotteryPartInfo& part, int i);
    static std::string PresetIdentifier(const PredefinePartInfo& preset, int i);

    // The first icon whose name is `id`, or whose name + "_icon" is `id`; null when none.
    const Sprite* GetIcon(const std::string& id) const;
    // The first background texture (categories in order, textures in order)
    // named like `id` up to its first "~"; null when none.
    Texture* GetBackgroundTexture(const std::string& id) const;

    // The element groups, in this order: each pattern category ("1234Patterns"
    // + name), the colours ("1234Color"), the parts ("1234Parts"), each
    // background category ("1234Backgrounds_" + i + name), the presets
    // ("1234Predefine Shapes"). Stores the part and preset identifiers in the
    // items as it goes; an empty texture slot is listed with a warning.
    std::vector<ElementGroup> ElementGroups();
    // The name of every preset element whose shape has keys.
    static constexpr const char* kPresetElementName = "Preset Shape";

    // Keeps `texture` alive as long as the catalogue and hands back its handle.
    Handle<Texture> ownTexture(std::unique_ptr<Texture> texture);

private:
    std::vector<std::unique_ptr<Texture>> ownedTextures_;
};

}  // namespace clay
