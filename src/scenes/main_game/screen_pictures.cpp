#include "scenes/main_game/screen_pictures.h"

#include "content/cairo_picture.h"
#include "content/interface_sprites.h"
#include "content/palette.h"

namespace clay::scenes {
namespace {

namespace palette = content::palette;

// Icons are drawn at twice the units they are shown at.
constexpr float kIconPixelsPerUnit = 200.0f;

// The name field's well: raised cream inside a sand rim, radius 28.
content::NineSlicePicture fieldPicture() {
    // The border must hold the whole rounded corner: 28 + 8 gives an edge of 36, and 2 * 36 + 8
    // gives 80 pixels, leaving an 8-pixel middle to stretch.
    constexpr int radius = 28, rim = 4, edge = radius + 8;
    constexpr int size = 2 * edge + 8;
    content::CairoPicture picture(size, size);
    cairo_t* cr = picture.cr();
    // A stroke straddles its path, so the path is set in by half the rim: from 2 to 78, the
    // 4-pixel line just reaches the picture's edges uncut.
    content::roundedRectangle(cr, rim / 2.0, rim / 2.0, size - rim, size - rim, radius);
    content::setColor(cr, palette::creamRaised);
    // The path is preserved because the stroke below runs along it again.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, rim);
    content::setColor(cr, content::shade(palette::sand, -0.08f));
    cairo_stroke(cr);
    content::NineSlicePicture out;
    out.image = picture.toImage();
    out.border = Vec4(static_cast<float>(edge));
    return out;
}

// The marker of the selected library entry: a terracotta ring of radius 40, 8 wide.
content::NineSlicePicture ringPicture() {
    constexpr int radius = 40, width = 8, edge = radius + 8;
    constexpr int size = 2 * edge + 8;
    content::CairoPicture picture(size, size);
    cairo_t* cr = picture.cr();
    // Only stroked, so the middle stays unpainted. The path runs from 4 to 100 in a picture of
    // 104.
    content::roundedRectangle(cr, width / 2.0, width / 2.0, size - width, size - width, radius);
    cairo_set_line_width(cr, width);
    content::setColor(cr, palette::terracotta);
    cairo_stroke(cr);
    content::NineSlicePicture out;
    out.image = picture.toImage();
    out.border = Vec4(static_cast<float>(edge));
    return out;
}

// A pot that has no photograph: a warm sand tile with a faint vase.
std::unique_ptr<Texture> noPhotographPicture() {
    constexpr int w = 300, h = 400;
    content::CairoPicture picture(w, h);
    cairo_t* cr = picture.cr();
    const Color stops[] = {content::mix(palette::sand, palette::creamRaised, 0.5f), palette::sand};
    const double at[] = {0, 1};
    content::verticalGradient(cr, 0, h, stops, at, 2);
    cairo_paint(cr);
    const Image vase = content::makeIcon(content::IconKind::Patterns, 200);
    // The vase is drawn into a group and the finished group is painted at 0.3, so overlapping
    // strokes fade as one shape.
    cairo_push_group(cr);
    content::paintImage(cr, vase, (w - 200) / 2.0, (h - 200) / 2.0, 1.0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.3);
    return picture.toTexture("No photograph");
}

}  // namespace

content::IconInk inkOn(Face face) {
    return face == Face::Primary || face == Face::Warning ? content::IconInk::OnTerracotta
                                                          : content::IconInk::OnCream;
}

ScreenPictures::ScreenPictures() {
    auto sliced = [this](const content::NineSlicePicture& picture, const char* name) {
        // The empty slot comes first because makeNineSliceSprite fills it through the reference.
        // Later growth moves the unique_ptr, not the Texture it owns.
        textures_.emplace_back();
        return Sliced{content::makeNineSliceSprite(picture, textures_.back(), name), picture.inset};
    };
    panel_ = sliced(content::makePanelPicture(palette::cream), "Panel");
    card_ = sliced(content::makePanelPicture(palette::creamRaised), "Card");
    field_ = sliced(fieldPicture(), "Field");
    ring_ = sliced(ringPicture(), "Selected ring");
    buttons_[Face::Primary] = sliced(content::makeButtonPicture(palette::terracotta), "Primary");
    buttons_[Face::Secondary] = sliced(content::makeButtonPicture(palette::sand), "Secondary");
    buttons_[Face::Warning] = sliced(content::makeButtonPicture(palette::brick), "Warning");
    buttons_[Face::Plain] = sliced(content::makeButtonPicture(palette::creamRaised), "Plain");
    textures_.push_back(noPhotographPicture());
    noPhoto_ = textures_.back().get();
}

const ScreenPictures::Sliced& ScreenPictures::button(Face face) const {
    return buttons_.at(face);
}

Sprite ScreenPictures::icon(content::IconKind kind, Face on, int shownSize) {
    // The key holds the ink, not the face, so Primary and Warning share one texture per kind and
    // size, as do Secondary and Plain.
    const auto key = std::make_tuple(kind, inkOn(on), shownSize);
    if (auto found = icons_.find(key); found != icons_.end()) return found->second;
    // A shown size of 72 gives a texture of 144 pixels.
    textures_.push_back(content::makeIconTexture(kind, 2 * shownSize, inkOn(on)));
    Sprite sprite = Sprite::whole(*textures_.back(), kIconPixelsPerUnit);
    sprite.name = textures_.back()->name;
    return icons_.emplace(key, sprite).first->second;
}

}  // namespace clay::scenes
