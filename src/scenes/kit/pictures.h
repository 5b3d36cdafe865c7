// The pictures every scene's interface is drawn with, in the palette: the
// cream panel and card with their soft shadow, the rounded button faces of
// each role, the fields, the selection rings, the small shapes the editor and
// the auction tint (swatch, bar, bid dot, progress), the studio backdrop, the
// picture of a pot without a photograph, the tinted set of the rate-us
// pop-up, and the interface icons in both inks.
//
// One Pictures component owns every texture, so they live exactly as long as
// the scene; each picture is drawn the first time it is asked for, and a scene
// that never asks for one never draws it.
//
// Nine-slice faces are one picture pixel a unit and reach past their object's
// rectangle by their inset (the shadow), so the widgets draw them on a child
// stretched that much further (kit::slicedChild).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "content/interface_icons.h"
#include "platform/core/color.h"
#include "platform/core/image.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace clay::scenes::kit {

// The roles of a button face.
enum class Face {
    Primary,    // terracotta, cream ink: the step forward
    Secondary,  // sand, charcoal ink
    Warning,    // brick, cream ink: selling, quitting
    Plain,      // raised cream, charcoal ink: counters, cards
    Success,    // sage, cream ink: the sold mark
};

// The colour of a face of this role, and the ink drawn on it.
Color fillOf(Face face);
Color inkOf(Face face);
content::IconInk inkOn(Face face);

// A sliced picture and how far it reaches past its object (left, bottom, right, top).
struct Sliced {
    Sprite sprite;
    Vec4 inset{0.0f};
};

// The rate-us pop-up's own set, drawn at twice its shown size: a cream panel and its
// shadow (a picture of its own, laid under the panel), a white button face and field
// to tint, the star outline and the lit star, and the close cross.
struct TintedSet {
    static constexpr float kShadowReach = 24.0f;  // how far the shadow reaches past the panel
    static constexpr float kShadowDrop = 12.0f;   // and how far below it
    Sprite panel, shadow, button, field;
    Sprite starOutline, starLit, close;  // 132 x 132 units
};

class Pictures : public Component {
public:
    const Sliced& panel();            // cream, radius 36
    const Sliced& card();             // raised cream, radius 36
    const Sliced& button(Face face);  // radius 28, a small shadow
    const Sliced& field();            // raised cream in a sand rim, radius 28
    const Sliced& fieldFocus();       // the field's terracotta rim while it is typed in
    const Sliced& entryRing();        // a library entry's terracotta ring, radius 40

    // Nine-sliced where they stretch (the border is the sprite's).
    const Sprite& swatch();         // a white glaze tile to tint
    const Sprite& elementRing();    // the terracotta frame of a selected element, radius 26
    const Sprite& bidDot();         // a gold dot
    const Sprite& bar();            // a white rounded bar to tint
    const Sprite& progress();       // a terracotta bar 884 x 32, drawn whole so a fill cuts it
    const Sprite& outlinedField();  // raised cream with a muted edge
    const Sprite& disc();           // a white chip with a faint rim, to tint
    // The entry picture of a pot that has no photograph yet (3 : 4, like a photograph).
    const Sprite& noPhotograph();
    // Bidder k's raised arm with its paddle (content/bidder_pictures.h), 200 units wide,
    // coming in from the left or from the right; the auction's three drawn ahead.
    const Sprite& bidder(int k, bool fromRight = false);
    // A tall warm gradient, cream above and sand below, lit from behind the upper middle.
    Texture& backdrop();
    const TintedSet& tinted();

    // An icon of the family in `ink`, drawn for `shownSize` units at twice that many pixels.
    Sprite icon(content::IconKind kind, content::IconInk ink = content::IconInk::OnCream,
                int shownSize = 72);

private:
    Texture& own(std::unique_ptr<Texture> texture);
    const Sprite& sprite(int key, const std::function<Sprite()>& make);
    const Sliced& sliced(int key, const std::function<Sliced()>& make);

    std::vector<std::unique_ptr<Texture>> textures_;
    std::map<int, Sliced> sliced_;
    std::map<int, Sprite> sprites_;
    std::map<std::tuple<content::IconKind, content::IconInk, int>, Sprite> icons_;
    Texture* backdrop_ = nullptr;
    std::optional<TintedSet> tinted_;
    std::optional<std::vector<clay::Image>> biddersAhead_;  // taken on the first bidder asked for
};

}  // namespace clay::scenes::kit
