// The pictures of the game's interface screens, drawn in code from the
// content set and owned by one ScreenPictures component, so they live exactly
// as long as the scene: the cream panel with its soft shadow, the rounded
// button faces in the palette's roles, the name field's well, the library
// entry's card and its "selected" ring, the entry's picture for a pot without
// a photograph, and the interface icons in both inks (made on first use).
//
// Nine-slice pictures are one picture pixel a unit. A panel's or button's
// picture reaches past the object's own rectangle by its inset (the shadow),
// so the widgets draw it on a child stretched that much further.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "content/interface_icons.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace clay::scenes {

// The roles of a button face.
enum class Face {
    Primary,    // terracotta, cream label: the step forward
    Secondary,  // sand, charcoal label
    Warning,    // brick, cream label: selling, quitting
    Plain,      // raised cream, charcoal label: counters
};

class ScreenPictures : public Component {
public:
    // A sliced picture and how far it reaches past its object (left, bottom, right, top).
    struct Sliced {
        Sprite sprite;
        Vec4 inset{0.0f};
    };

    ScreenPictures();

    const Sliced& panel() const { return panel_; }
    const Sliced& button(Face face) const;
    const Sliced& field() const { return field_; }
    const Sliced& card() const { return card_; }
    const Sliced& selectedRing() const { return ring_; }
    // The entry picture of a pot that has no photograph yet (3 : 4, like a photograph).
    Sprite noPhotograph() const { return Sprite::whole(*noPhoto_); }

    // An icon for a face of this role: cream ink on terracotta and brick, charcoal on the rest;
    // drawn for `shownSize` units (at twice that many pixels).
    Sprite icon(content::IconKind kind, Face on = Face::Plain, int shownSize = 72);

private:
    Sliced panel_, field_, card_, ring_;
    std::map<Face, Sliced> buttons_;
    std::map<std::tuple<content::IconKind, content::IconInk, int>, Sprite> icons_;
    std::vector<std::unique_ptr<Texture>> textures_;
    Texture* noPhoto_ = nullptr;
};

// The ink an icon takes on a face of this role.
content::IconInk inkOn(Face face);

}  // namespace clay::scenes
