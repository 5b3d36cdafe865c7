// The catalogue's item types: what the player can choose for a pot (a body
// part, a preset shape, a solid colour, a pattern or a background texture).
// Plain values with no behaviour. `identifier` names the item everywhere the
// economy and the editor look it up; the catalogue fills it in (see
// DataPotteryManager). Info is polymorphic so that one event hook can carry
// any item: listeners that want a kind test with dynamic_cast.
// Pictures are Sprites, textures are held by Handle (the catalogue's owner
// keeps them alive for the scene).
#pragma once

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/hook.h"
#include "platform/core/keyed_curve.h"
#include "platform/render/texture.h"
#include "platform/store/field_list.h"

namespace clay {

struct Info {
    Info() = default;
    explicit Info(std::string id) : identifier(std::move(id)) {}
    Info(const Info&) = default;
    Info(Info&&) = default;
    Info& operator=(const Info&) = default;
    Info& operator=(Info&&) = default;
    virtual ~Info() = default;

    std::string identifier;

    CLAY_FIELDS(identifier)
};

// A body the wheel can swap in. Only identifier and id are written when a pot
// stores the part it was made on; the icon is never stored.
struct PotteryPartInfo : Info {
    std::optional<Sprite> icon;
    // Index of the body mesh on the wheel; 0 is the default body.
    int id = 0;

    CLAY_FIELDS_EXTENDING(Info, id)
};

// A preset shape: the key values of `shape` are the targets of the pot's shape
// curve, key by key; `scale` is the target height factor.
struct PredefinePartInfo : Info {
    std::optional<Sprite> icon;
    KeyedCurve shape;
    float scale = 1.0f;
};

struct PotteryColorInfo : Info {
    Color color;
};

// A pattern or a background texture.
struct PotteryPatternInfo : Info {
    Handle<Texture> pattern;
};

// Raised with the chosen item.
class MyEvent : public Hook<const Info&> {};

}  // namespace clay
