/*
 * Draws pictures on first request and hands out the kept result afterwards. A getter names a key
 * and a maker; sprite and sliced look the key up and run the maker on a miss, while icons, the
 * backdrop and the tinted set have their own stores. Textures go into textures_, which must
 * outlive the sprites that refer to them, so entries are added there and not removed. The colour
 * functions at the top decide the fill and ink of a face for the whole kit.
 */
#include "scenes/kit/pictures.h"

#include "content/bidder_pictures.h"
#include "content/cairo_picture.h"
#include "content/drawn_ahead.h"
#include "content/interface_sprites.h"
#include "content/palette.h"
#include "scenes/kit/drawings.h"
#include "scenes/kit/tinted_drawings.h"

namespace clay::scenes::kit {
namespace {

namespace palette = content::palette;

// Icons are drawn at twice the units they are shown at.
constexpr float kIconPixelsPerUnit = 200.0f;

// The keys of the pictures drawn on first use; the button faces follow, one per role.
enum Key {
    // The faces of a button use kButtons plus the role, here 13 to 17. A new key therefore belongs
    // before kButtons, and the roles must stay below kBidders, or two pictures would share a key.
    kPanel,
    kCard,
    kField,
    kEntryRing,
    kSwatch,
    kElementRing,
    kBidDot,
    kBar,
    kProgress,
    kOutlinedField,
    kDisc,
    kNoPhotograph,
    kFieldFocus,
    kButtons,
    kBidders = 100,  // one key a bidder
};

}  // namespace

Color fillOf(Face face) {
    switch (face) {
        case Face::Primary:
            return palette::terracotta;
        case Face::Secondary:
            return palette::sand;
        case Face::Warning:
            return palette::brick;
        case Face::Plain:
            return palette::creamRaised;
        case Face::Success:
            return palette::sage;
    }
    // Reached when the value is none of the named roles. With no default in the switch, a compiler
    // can warn when a new role has no colour.
    return palette::creamRaised;
}

Color inkOf(Face face) {
    // Derived from inkOn, so a label and an icon on the same face agree about light or dark ink.
    return inkOn(face) == content::IconInk::OnTerracotta ? palette::cream : palette::charcoal;
}

content::IconInk inkOn(Face face) {
    return face == Face::Primary || face == Face::Warning || face == Face::Success
               ? content::IconInk::OnTerracotta
               : content::IconInk::OnCream;
}

Texture& Pictures::own(std::unique_ptr<Texture> texture) {
    // The list holds pointers, so the returned texture stays in place when the list grows and
    // moves its entries.
    textures_.push_back(std::move(texture));
    return *textures_.back();
}

const Sprite& Pictures::sprite(int key, const std::function<Sprite()>& make) {
    // A hit returns without running the maker. References into a std::map stay valid when other
    // entries are added, so callers may keep the result while this component lives.
    if (auto found = sprites_.find(key); found != sprites_.end()) return found->second;
    return sprites_.emplace(key, make()).first->second;
}

const Sliced& Pictures::sliced(int key, const std::function<Sliced()>& make) {
    // Works like sprite but on its own map, so the same number in both maps would not clash.
    if (auto found = sliced_.find(key); found != sliced_.end()) return found->second;
    return sliced_.emplace(key, make()).first->second;
}

namespace {

// A nine-slice picture's sprite, its texture kept by `owner`.
Sliced nineSlice(std::vector<std::unique_ptr<Texture>>& owner,
                 const content::NineSlicePicture& picture, const char* name) {
    // An empty slot is added first, and the call below fills it with the texture. The inset
    // travels with the sprite because the widget needs it to size the child that shows the
    // picture.
    owner.emplace_back();
    return Sliced{content::makeNineSliceSprite(picture, owner.back(), name), picture.inset};
}

}  // namespace

const Sliced& Pictures::panel() {
    return sliced(kPanel, [this] {
        return nineSlice(textures_, content::makePanelPicture(palette::cream), "Panel");
    });
}

const Sliced& Pictures::card() {
    return sliced(kCard, [this] {
        return nineSlice(textures_, content::makePanelPicture(palette::creamRaised), "Card");
    });
}

const Sliced& Pictures::button(Face face) {
    // The role is part of the key, so Primary and Warning are kept as separate pictures although
    // they share a shape. The lambda captures the role because it picks the fill.
    return sliced(kButtons + static_cast<int>(face), [this, face] {
        return nineSlice(textures_, content::makeButtonPicture(fillOf(face)), "Button");
    });
}

const Sliced& Pictures::field() {
    return sliced(kField, [this] { return nineSlice(textures_, drawings::fieldWell(), "Field"); });
}

const Sliced& Pictures::fieldFocus() {
    return sliced(kFieldFocus,
                  [this] { return nineSlice(textures_, drawings::fieldFocus(), "Field focus"); });
}

const Sliced& Pictures::entryRing() {
    return sliced(kEntryRing,
                  [this] { return nineSlice(textures_, drawings::entryRing(), "Selected ring"); });
}

namespace {

// Sets one border for all four sides. It has to match the drawing: the swatch's corners end at 29
// pixels, so its 34 keeps them from stretching.
Sprite bordered(Texture& texture, float border) {
    Sprite sprite = Sprite::whole(texture);
    sprite.border = Vec4(border);
    return sprite;
}

}  // namespace

const Sprite& Pictures::swatch() {
    return sprite(kSwatch, [this] { return bordered(own(drawings::swatch()), 34.0f); });
}

const Sprite& Pictures::elementRing() {
    return sprite(kElementRing, [this] { return bordered(own(drawings::elementRing()), 34.0f); });
}

const Sprite& Pictures::bidDot() {
    return sprite(kBidDot, [this] { return Sprite::whole(own(drawings::bidDot())); });
}

const Sprite& Pictures::bidder(int k, bool fromRight) {
    // Wraps any k into the range from 0, negatives included. The first remainder of -1 is -1,
    // adding the count makes it count - 1, and the second remainder leaves that as it is.
    const int which = ((k % content::kBidderCount) + content::kBidderCount) % content::kBidderCount;
    // Each bidder takes two keys, one a side: bidder 2 from the right is 100 + 4 + 1 = 105. A
    // picture drawn ahead serves one side and is moved out when used; the kept sprite answers
    // later requests for that key. When nothing was drawn ahead, an empty list is stored, so the
    // question is not asked again.
    return sprite(kBidders + which * 2 + (fromRight ? 1 : 0), [this, which, fromRight] {
        // The auction's own three were drawn at start-up; any other is drawn now.
        if (!biddersAhead_)
            biddersAhead_ =
                content::takeAuctionBiddersDrawnAhead().value_or(std::vector<clay::Image>{});
        const auto at = static_cast<size_t>(which);
        clay::Image drawn;
        if (fromRight == content::kAuctionBidderFromRight[at] && at < biddersAhead_->size() &&
            !(*biddersAhead_)[at].empty())
            drawn = std::move((*biddersAhead_)[at]);
        else
            drawn = content::drawBidder(which, fromRight);
        return Sprite::whole(own(content::toTexture(drawn, "Bidder")),
                             content::kBidderPixelsWide / 200.0f);
    });
}

const Sprite& Pictures::bar() {
    return sprite(kBar, [this] { return bordered(own(drawings::bar()), 22.0f); });
}

const Sprite& Pictures::progress() {
    return sprite(kProgress, [this] { return Sprite::whole(own(drawings::progress())); });
}

const Sprite& Pictures::outlinedField() {
    return sprite(kOutlinedField,
                  [this] { return bordered(own(drawings::outlinedField()), 30.0f); });
}

const Sprite& Pictures::disc() {
    return sprite(kDisc, [this] { return Sprite::whole(own(drawings::disc())); });
}

const Sprite& Pictures::noPhotograph() {
    return sprite(kNoPhotograph, [this] { return Sprite::whole(own(drawings::noPhotograph())); });
}

Texture& Pictures::backdrop() {
    // The pointer doubles as the mark that the backdrop has been drawn; textures_ owns the
    // texture.
    if (!backdrop_) backdrop_ = &own(drawings::backdrop());
    return *backdrop_;
}

const TintedSet& Pictures::tinted() {
    // The set is drawn whole on the first call, and its textures join textures_ so they last as
    // long as the sprites kept here.
    if (!tinted_) tinted_ = drawTintedSet(textures_);
    return *tinted_;
}

Sprite Pictures::icon(content::IconKind kind, content::IconInk ink, int shownSize) {
    // The size is part of the key because it sets the pixels drawn: 72 units give a texture of
    // 144. One icon asked for at two sizes is therefore drawn twice.
    const auto key = std::make_tuple(kind, ink, shownSize);
    if (auto found = icons_.find(key); found != icons_.end()) return found->second;
    Texture& texture = own(content::makeIconTexture(kind, 2 * shownSize, ink));
    Sprite sprite = Sprite::whole(texture, kIconPixelsPerUnit);
    // The name is set before the sprite is stored, so first and later requests return the same
    // thing. The result is a copy, and changing it leaves the kept one alone.
    sprite.name = texture.name;
    return icons_.emplace(key, sprite).first->second;
}

}  // namespace clay::scenes::kit
