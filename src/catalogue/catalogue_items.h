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
#include <type_traits>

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

// A body the wheel can swap in. A saved pot stores the part it was made on
// as identifier, icon and id; the icon is written as its picture's name (""
// without one), a reference of our own that nothing reads back.
struct PotteryPartInfo : Info {
    std::optional<Sprite> icon;
    // Index of the body mesh on the wheel; 0 is the default body.
    int id = 0;

    template <class Self, class Visitor>
    static void visitFields(Self& self, Visitor&& visit) {
        Info::visitFields(self, visit);
        if constexpr (std::is_const_v<Self>) {
            const std::string iconName = self.icon ? self.icon->name : std::string();
            visit("icon", iconName);
        }
        visit("id", self.id);
    }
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
