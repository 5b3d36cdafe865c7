/*
 * Builds the two house advertisements, a banner strip and a full-screen card, as trees of
 * interface elements. Both start from adCanvas, whose root carries the pictures and a HouseAdWords
 * component; the small helpers then add panels, labels, swatches and the badge beneath it. Text
 * that follows the game's language is registered through show(), and elements placed to one side
 * through mirror(). From then on HouseAdWords polls the language and updates texts and sides in
 * place, so nothing is rebuilt. The builders return the root, which the caller keeps to take the
 * advertisement down.
 */
#include "platform/services/house_ad_views.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/screen.h"
#include "platform/services/house_ad_pictures.h"
#include "platform/text/arabic_shaper.h"
#include "platform/text/text_renderer_layout.h"
#include "platform/ui/back_taker.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace clay {
namespace {
// The marking every advertisement carries, whatever it advertises.
constexpr const char* kAdBadgeWord = "Ad";

// A font size for `shown` that keeps it inside `width` (bold glyphs run about 0.62 of the
// size wide, regular ones about 0.52), never above `wanted`; counted in letters, not bytes.
int fitting(float wanted, float width, const std::string& shown, float glyphWidth) {
    // Twenty bold letters in 200 units give 200 / (20 * 0.62) = 16.1, so a wanted size of 30
    // becomes 16. An empty text counts as one letter to avoid dividing by zero, and the result
    // never falls below 1.
    const auto letters = static_cast<float>(std::max<size_t>(text::utf8CodePointCount(shown), 1));
    if (text::readsRightToLeft(shown)) glyphWidth *= ui::kRightToLeftTextScale;  // drawn larger
    return std::max(static_cast<int>(std::lround(std::min(wanted, width / (letters * glyphWidth)))),
                    1);
}

// The look's words on the advertisement's texts, in the game's language: taken again, and
// sized again where a line must fit, when the language changes while it shows.
class HouseAdWords : public Component {
public:
    using Size = std::function<int(const std::string& shown)>;

    // Must run before show() and mirror(), which use the functions and the direction taken here.
    // The functions are copied, so the look may go away afterwards. Noting the current language
    // keeps the first lateUpdate from redoing the work.
    void begin(const HouseAdLook& look) {
        words_ = look.words;
        language_ = look.language;
        rightToLeft_ = look.rightToLeft;
        if (language_) shownLanguage_ = language_();
        mirrored_ = rightToLeft_ && rightToLeft_();
    }
    // An object placed for left to right, mirrored about its parent's middle while the
    // language reads right to left; texts on it aligned to a side take the other side.
    void mirror(SceneObject& object) {
        // Call this once for each object and after its layout is final: the flip acts on the
        // layout as it stands, and a second registration would flip it back. Children are not
        // flipped with it and need their own call if they lie to one side.
        mirroredObjects_.emplace_back(&object);
        if (mirrored_) flip(object);
    }
    bool mirrored() const { return mirrored_; }
    void show(ui::Text& text, const std::string& key, Size size = {}) {
        // The key is kept rather than the translated words, so a later change of language starts
        // again from the look's own text.
        lines_.push_back({Handle<ui::Text>(&text), key, std::move(size)});
        apply(lines_.back());
    }

protected:
    void lateUpdate() override {
        // Without a language function there is nothing to compare, so words and direction stay as
        // they were when built.
        if (!language_) return;
        std::string now = language_();
        if (now == shownLanguage_) return;
        shownLanguage_ = std::move(now);
        // The words are taken again on any change of language, but objects are flipped only when
        // the reading direction differs: going from English to French leaves the layout alone.
        for (const Line& line : lines_) apply(line);
        const bool wanted = rightToLeft_ && rightToLeft_();
        if (wanted == mirrored_) return;
        mirrored_ = wanted;
        for (const Handle<SceneObject>& h : mirroredObjects_)
            if (SceneObject* o = h.get()) flip(*o);
    }

private:
    struct Line {
        Handle<ui::Text> text;
        std::string key;
        Size size;
    };
    void apply(const Line& line) const {
        ui::Text* t = line.text.get();
        // The handle gives null once the text is gone, and the line is then skipped.
        if (!t) return;
        t->text = words_ ? words_(line.key) : line.key;
        // Shaped right-to-left text that wraps stacks its lines bottom up, as the game's own do.
        t->lineSpacing = text::readsRightToLeft(t->text) ? -1.0f : 1.0f;
        // Sized after the text is set, because the fit depends on the translated words. A line
        // without a size function keeps the font size its label was given.
        if (line.size) t->fontSize = line.size(t->text);
    }
    // The same flip serves both directions: applied again, it restores the left-to-right placing.
    static void flip(SceneObject& object) {
        if (auto* rect = object.getComponent<ui::RectTransform>()) rect->mirrorHorizontally();
        if (auto* text = object.getComponent<ui::Text>())
            text->alignment = ui::mirrored(text->alignment);
    }
    std::function<std::string(const std::string&)> words_;
    std::function<std::string()> language_;
    std::function<bool()> rightToLeft_;
    std::string shownLanguage_;
    bool mirrored_ = false;
    std::vector<Line> lines_;
    std::vector<Handle<SceneObject>> mirroredObjects_;
};

// Climbs to the topmost parent, where adCanvas puts the component. The object must already be
// attached below such a root, since the result is dereferenced without a check.
HouseAdWords& wordsOf(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    return *root->getComponent<HouseAdWords>();
}

// An image without a sprite, used for flat areas. Pass `catchesTaps` where the area must keep taps
// from what lies behind it.
ui::Image& plain(SceneObject& object, Color color, bool catchesTaps = false) {
    auto& image = object.addComponent<ui::Image>();
    image.color = color;
    image.raycastTarget = catchesTaps;
    return image;
}

ui::Image& picture(SceneObject& object, Texture& texture, Color tint) {
    auto& image = object.addComponent<ui::Image>();
    image.sprite = Sprite::whole(texture);
    image.preserveAspect = true;
    image.color = tint;
    image.raycastTarget = false;
    return image;
}

// `radius` is in interface units and must be above zero. The panel ignores taps, so one that acts
// as a button has to turn raycastTarget on again.
ui::Image& panel(SceneObject& object, const HouseAdPictures& pictures, float radius, Color color,
                 float referencePixelsPerUnit) {
    auto& image = object.addComponent<ui::Image>();
    image.sprite = pictures.panelSprite(radius, referencePixelsPerUnit);
    image.type = ui::Image::Type::Sliced;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// A soft shadow under a panel placed at `at` with `size` and `anchor` (its
// pivot), `drop` units lower and grown by the blur on every side.
SceneObject& shadowUnder(Runtime& rt, SceneObject& parent, Vec2 at, Vec2 size, Vec2 anchor,
                         const HouseAdPictures& pictures, float radius, float drop,
                         float referencePixelsPerUnit) {
    const float margin = HouseAdPictures::shadowMargin(radius);
    // The pivot equals the anchor, so a larger element would grow away from that corner; moving it
    // outwards by the margin keeps it centred on its panel. For the close button the margin is 28
    // * 24 / 36 = 18.7, so x goes from -48 to -29.3, and y to -48 + 18.7 - 12 = -41.3. With a
    // centred anchor only the drop remains.
    const Vec2 place = at + (2.0f * anchor - Vec2{1.0f}) * margin + Vec2{0.0f, -drop};
    auto& object =
        ui::createElement(rt, "Shadow", &parent, place, size + Vec2{2.0f * margin}, anchor);
    auto& image = object.addComponent<ui::Image>();
    // The image gets no tint because the texture already holds the look's shadow colour.
    image.sprite = pictures.shadowSprite(radius, referencePixelsPerUnit);
    image.type = ui::Image::Type::Sliced;
    image.raycastTarget = false;
    return object;
}

// `anchor` serves as the pivot as well. Labels ignore taps, so a touch on the words reaches
// whatever lies beneath them.
ui::Text& label(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& words,
                Vec2 at, Vec2 size, Vec2 anchor, int fontSize, Color color, bool bold,
                ui::TextAnchor alignment) {
    auto& object = ui::createElement(rt, name, &parent, at, size, anchor);
    auto& text = object.addComponent<ui::Text>();
    text.text = words;
    text.fontSize = std::max(fontSize, 1);
    text.fontStyle = bold ? ui::FontStyle::Bold : ui::FontStyle::Normal;
    text.color = color;
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

// The look's three swatches in a row, the row placed like any element at `at`.
SceneObject& swatches(Runtime& rt, SceneObject& parent, const HouseAdLook& look,
                      const HouseAdPictures& pictures, Vec2 at, Vec2 anchor, float dot, float gap) {
    // With dots of 56 and gaps of 24 the row is 216 wide and the dots are centred at -80, 0 and
    // 80. Mirroring the row moves it as a whole; the dots keep their order.
    auto& row =
        ui::createElement(rt, "Swatches", &parent, at, Vec2{3.0f * dot + 2.0f * gap, dot}, anchor);
    for (int i = 0; i < 3; ++i) {
        auto& object = ui::createElement(rt, "Swatch" + std::to_string(i), &row,
                                         Vec2{(static_cast<float>(i) - 1.0f) * (dot + gap), 0.0f},
                                         Vec2{dot}, Vec2{0.5f});
        picture(object, *pictures.disc, look.swatches[static_cast<size_t>(i)]);
    }
    return row;
}

// An "Ad" badge: the marking every advertisement carries.
SceneObject& adBadge(Runtime& rt, SceneObject& parent, const HouseAdLook& look,
                     const HouseAdPictures& pictures, Vec2 at, Vec2 size, Vec2 anchor, int fontSize,
                     float referencePixelsPerUnit) {
    auto& badge = ui::createElement(rt, "AdBadge", &parent, at, size, anchor);
    // A radius of half the height rounds the ends into a pill shape.
    panel(badge, pictures, size.y * 0.5f, look.panel, referencePixelsPerUnit);
    ui::Text& word = label(rt, badge, "Text", "", Vec2{0.0f}, size, Vec2{0.5f}, fontSize,
                           look.mutedInk, true, ui::TextAnchor::MiddleCenter);
    word.horizontalOverflow = ui::HorizontalWrapMode::Overflow;  // one word, never broken
    // The word may use 80 % of the badge's width, which leaves a margin at the rounded ends.
    // `fontSize` is only the upper limit; a longer translation is drawn smaller.
    const float room = size.x * 0.8f;
    const auto wanted = static_cast<float>(fontSize);
    // The text is created empty and filled here, so the badge's word goes through the look's
    // translation and changes with the language.
    wordsOf(parent).show(word, kAdBadgeWord, [room, wanted](const std::string& shown) {
        return fitting(wanted, room, shown, 0.62f);
    });
    return badge;
}

// The hero picture on `parent`, when the look has one.
void hero(Runtime& rt, SceneObject& parent, const HouseAdPictures& pictures, Vec2 at, Vec2 size) {
    // Without a hero the panel or tile behind it stays, just empty.
    if (!pictures.hero) return;
    auto& object = ui::createElement(rt, "Picture", &parent, at, size, Vec2{0.5f});
    picture(object, *pictures.hero, Color::white());
}

// Both components go on the root before any child is made: the helpers read the textures from one,
// and wordsOf() finds the other there. The root survives scene loads, so the advertisement stays
// until it is removed.
SceneObject& adCanvas(Runtime& rt, const char* name, int sortingOrder, const HouseAdLook& look) {
    ui::Canvas& canvas = ui::createCanvas(rt, name, sortingOrder);
    SceneObject& root = canvas.object();
    root.keepAcrossLoads();
    root.addComponent<HouseAdPictures>(look);
    root.addComponent<HouseAdWords>().begin(look);
    return root;
}
}  // namespace

SceneObject& buildHouseBanner(Runtime& rt, const HouseAdLook& look, AdPosition position,
                              float heightPixels) {
    SceneObject& root = adCanvas(rt, kHouseBannerName, kHouseBannerSortingOrder, look);
    // Laid out in density-independent units, the way the banner was sized.
    const float density = Screen::dpi() > 0.0f ? Screen::dpi() / Screen::kDefaultDpi : 1.0f;
    auto* scaler = root.getComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = density;
    root.getComponent<ui::Canvas>()->refresh();
    const float ppu = scaler->referencePixelsPerUnit;
    const auto& pictures = *root.getComponent<HouseAdPictures>();

    // From pixels to units: 150 pixels at density 3 make a banner 50 units high. The floor of 1
    // keeps the sizes derived from it above zero.
    const float h = std::max(heightPixels / density, 1.0f);
    const bool bottom = position == AdPosition::Bottom;
    auto& strip = ui::createElement(rt, "Strip", &root);
    ui::RectLayout layout;
    // Anchored to both sides with no extra width, the strip follows the screen's width; anchor and
    // pivot share the same edge, so it grows inwards from there.
    layout.anchorMin = Vec2{0.0f, bottom ? 0.0f : 1.0f};
    layout.anchorMax = Vec2{1.0f, bottom ? 0.0f : 1.0f};
    layout.pivot = Vec2{0.5f, bottom ? 0.0f : 1.0f};
    layout.sizeDelta = Vec2{0.0f, h};
    ui::rectOf(strip).setLayout(layout);
    // The strip takes taps over its whole area, so a touch on the banner does not fall through to
    // the game.
    plain(strip, look.raised, /*catchesTaps=*/true);

    // A rule in the panel colour along the edge that faces the game.
    auto& rule = ui::createElement(rt, "Edge", &strip);
    ui::RectLayout edge;
    edge.anchorMin = Vec2{0.0f, bottom ? 1.0f : 0.0f};
    edge.anchorMax = Vec2{1.0f, bottom ? 1.0f : 0.0f};
    edge.pivot = Vec2{0.5f, bottom ? 1.0f : 0.0f};
    // At least 1.5 units thick, so the rule stays visible on low banners; above a height of 50 it
    // grows with the banner, to 2.7 at 90.
    edge.sizeDelta = Vec2{0.0f, std::max(1.5f, h * 0.03f)};
    ui::rectOf(rule).setLayout(edge);
    plain(rule, look.panel);

    const float pad = std::round(h * 0.12f);
    // At h = 50 the pad is 6 and the tile 38, which puts the start of the words at 2 * 6 + 38 =
    // 50.
    const float tile = h - 2.0f * pad;
    const Vec2 left{0.0f, 0.5f};
    auto& icon = ui::createElement(rt, "Icon", &strip, Vec2{pad, 0.0f}, Vec2{tile}, left);
    panel(icon, pictures, tile * 0.22f, look.panel, ppu);
    hero(rt, icon, pictures, Vec2{0.0f}, Vec2{tile * 0.86f});
    HouseAdWords& adWords = wordsOf(root);
    adWords.mirror(icon);

    // The words start after the tile and leave room for the badge and swatches on the right.
    const float textLeft = 2.0f * pad + tile;
    // A short banner has room for one line and the badge only.
    const bool tagline = h >= 50.0f;
    // The widest item on the right decides: the swatch row is 3 * 0.14 + 2 * 0.06 = 0.54 of the
    // height, and the short banner's badge 0.6. Two pads go on top, one at the screen's edge and
    // one before the words. Change these factors together with the sizes used further down.
    const float swatchRoom = (tagline ? h * 0.54f : h * 0.6f) + 2.0f * pad;
    // Worked out once from the present screen width: 1080 pixels at density 3 are 360 units, less
    // 50 and 39, leaving 271. A change of language fits its words to this same width.
    const float wordsWidth =
        std::max(static_cast<float>(Screen::width()) / density - textLeft - swatchRoom, 1.0f);
    auto& words = ui::createElement(rt, "Words", &strip);
    ui::RectLayout wordsLayout;
    wordsLayout.anchorMin = Vec2{0.0f};
    wordsLayout.anchorMax = Vec2{1.0f};
    wordsLayout.sizeDelta = Vec2{-(textLeft + swatchRoom), -2.0f * pad};
    // Shifting the centre by half the difference makes the two margins unequal: with 50 and 39 the
    // box shrinks by 89 and moves 5.5 right, so it starts 50 from the left and ends 39 from the
    // right.
    wordsLayout.anchoredPosition = Vec2{(textLeft - swatchRoom) * 0.5f, 0.0f};
    ui::rectOf(words).setLayout(wordsLayout);
    adWords.mirror(words);
    const float wordsHeight = h - 2.0f * pad;
    const Vec2 top{0.5f, 1.0f}, low{0.5f, 0.0f};
    // Each line sized to keep inside the room left for it.
    auto stretchLabel = [&](const char* name, const std::string& key, Vec2 anchor, float height,
                            float wanted, Color color, bool bold) {
        // The size of 1 is a placeholder that show() replaces at once.
        ui::Text& t = label(rt, words, name, "", Vec2{0.0f}, Vec2{0.0f, height}, anchor, 1, color,
                            bold, ui::TextAnchor::MiddleLeft);
        const float glyph = bold ? 0.62f : 0.52f;
        // These values are captured by copy because the function is kept and called again long
        // after the banner is built.
        adWords.show(t, key, [wanted, wordsWidth, glyph](const std::string& shown) {
            return fitting(wanted, wordsWidth, shown, glyph);
        });
        auto& r = ui::rectOf(t.object());
        // Stretches the line across the words' box, keeping the vertical anchor. This has to come
        // before mirror(), which flips the layout it finds.
        r.setAnchors(Vec2{0.0f, anchor.y}, Vec2{1.0f, anchor.y});
        r.setPivot(anchor);
        r.setSizeDelta(Vec2{0.0f, height});
        r.setAnchoredPosition(Vec2{0.0f});
        // The fit is only an estimate from average letter widths; with overflow a line that turns
        // out slightly wider runs on instead of breaking into a second one.
        t.horizontalOverflow = ui::HorizontalWrapMode::Overflow;
        adWords.mirror(t.object());
    };
    if (tagline) {
        // Title and tagline share the height 55 to 45, one from the top and one from the bottom,
        // so they do not overlap. At h = 50 the title is at most 11 units large.
        stretchLabel("Title", look.title, top, wordsHeight * 0.55f, h * 0.22f, look.ink, true);
        stretchLabel("Tagline", look.tagline, low, wordsHeight * 0.45f, h * 0.15f, look.mutedInk,
                     false);
    } else {
        stretchLabel("Title", look.title, Vec2{0.5f}, wordsHeight, h * 0.34f, look.ink, true);
    }

    const Vec2 topRight{1.0f, 1.0f}, bottomRight{1.0f, 0.0f};
    if (tagline) {
        adWords.mirror(adBadge(rt, strip, look, pictures, Vec2{-pad, -pad},
                               Vec2{h * 0.4f, h * 0.22f}, topRight,
                               static_cast<int>(std::lround(h * 0.15f)), ppu));
        // Badge and swatches sit at opposite ends of the same column: at h = 50 the badge covers 6
        // to 17 units from the top, and the dots 8 to 15 from the bottom.
        adWords.mirror(swatches(rt, strip, look, pictures, Vec2{-pad, pad + h * 0.04f}, bottomRight,
                                h * 0.14f, h * 0.06f));
    } else {
        adWords.mirror(adBadge(rt, strip, look, pictures, Vec2{-pad, 0.0f},
                               Vec2{h * 0.6f, h * 0.38f}, Vec2{1.0f, 0.5f},
                               static_cast<int>(std::lround(h * 0.26f)), ppu));
    }
    return root;
}

SceneObject& buildHouseInterstitial(Runtime& rt, const HouseAdLook& look,
                                    std::function<void()> onClose) {
    SceneObject& root = adCanvas(rt, kHouseInterstitialName, kHouseInterstitialSortingOrder, look);
    // The card keeps the scaler as the canvas was made; the sizes below are in that canvas's
    // units.
    const auto& pictures = *root.getComponent<HouseAdPictures>();
    const float ppu = root.getComponent<ui::CanvasScaler>()->referencePixelsPerUnit;
    const Vec2 centre{0.5f}, topLeft{0.0f, 1.0f}, topRight{1.0f, 1.0f};

    // The card covers the whole screen and takes every tap.
    auto& backdrop = ui::createStretched(rt, "Backdrop", &root);
    // The backdrop catches taps, so nothing behind the card can be pressed while it shows.
    plain(backdrop, look.page, /*catchesTaps=*/true);

    HouseAdWords& words = *root.getComponent<HouseAdWords>();
    // Right to left the badge is at the top right and the close button at the top left.
    words.mirror(adBadge(rt, root, look, pictures, Vec2{48.0f, -48.0f - 34.0f}, Vec2{120.0f, 64.0f},
                         topLeft, 30, ppu));

    const Vec2 closeAt{-48.0f, -48.0f}, closeSize{132.0f};
    // The shadow is a sibling of the button, not its child, so it is mirrored separately to stay
    // beneath it. It is also created first, so that the button lies over it.
    words.mirror(shadowUnder(rt, root, closeAt, closeSize, topRight, pictures, 28.0f, 12.0f, ppu));
    auto& close =
        ui::createElement(rt, kInterstitialCloseButtonName, &root, closeAt, closeSize, topRight);
    words.mirror(close);
    auto& closeFace = panel(close, pictures, 28.0f, look.raised, ppu);
    // panel() turned taps off; the button needs its face to receive them.
    closeFace.raycastTarget = true;
    auto& button = close.addComponent<ui::Button>();
    button.targetGraphic = &closeFace;
    // A press only calls `onClose`, which may be empty. Nothing here removes the card, so that is
    // left to the caller's function.
    button.onClick.add([onClose = std::move(onClose)] {
        if (onClose) onClose();
    });
    // The 128-pixel cross is shown at 64 units, which makes its 20-pixel strokes 10 units thick.
    auto& cross = ui::createElement(rt, "Icon", &close, Vec2{0.0f}, Vec2{64.0f}, centre);
    picture(cross, *pictures.cross, look.ink);
    // Over everything, the card takes the back key first: Back closes it as its button does.
    root.addComponent<ui::BackTaker>().onBack.add([closing = Handle<ui::Button>(&button)] {
        if (ui::Button* b = closing.get()) b->onClick.invoke();
    });

    // The card stacks downwards from its centre: the hero panel covers 640 to -240, the title -300
    // to -400, the body -410 to -530, the swatches -562 to -618 and the footer -658 to -722.
    // Moving or enlarging one means checking its neighbours.
    const Vec2 heroAt{0.0f, 200.0f}, heroSize{936.0f, 880.0f};
    shadowUnder(rt, root, heroAt, heroSize, centre, pictures, 36.0f, 12.0f, ppu);
    auto& heroPanel = ui::createElement(rt, "Hero", &root, heroAt, heroSize, centre);
    panel(heroPanel, pictures, 36.0f, look.panel, ppu);
    auto& glow = ui::createElement(rt, "Glow", &heroPanel, Vec2{0.0f, 90.0f}, Vec2{560.0f}, centre);
    // The fixed 0.35 replaces the glow colour's own alpha. The disc is made before the hero so
    // that the picture lies over it.
    picture(glow, *pictures.disc, Color{look.glow.r, look.glow.g, look.glow.b, 0.35f});
    hero(rt, heroPanel, pictures, Vec2{0.0f, -10.0f}, Vec2{680.0f});

    // These three lines pass no size function, so they keep their font size in every language.
    // They are centred and need no mirroring.
    words.show(label(rt, root, "Title", "", Vec2{0.0f, -350.0f}, Vec2{936.0f, 100.0f}, centre, 72,
                     look.ink, true, ui::TextAnchor::MiddleCenter),
               look.title);
    words.show(label(rt, root, "Body", "", Vec2{0.0f, -470.0f}, Vec2{840.0f, 120.0f}, centre, 38,
                     look.mutedInk, false, ui::TextAnchor::MiddleCenter),
               look.body);
    swatches(rt, root, look, pictures, Vec2{0.0f, -590.0f}, centre, 56.0f, 24.0f);
    words.show(label(rt, root, "Footer", "", Vec2{0.0f, -690.0f}, Vec2{936.0f, 64.0f}, centre, 44,
                     look.accent, true, ui::TextAnchor::MiddleCenter),
               look.footer);
    return root;
}

}  // namespace clay
