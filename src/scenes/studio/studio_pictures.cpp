/*
 * Draws the small shapes of the studio look with Cairo, turns them and the content code's
 * nine-slice pictures into sprites, and keeps the textures behind them. The constructor makes the
 * fixed set at once, while icons are drawn on first request and remembered. Each texture ends up
 * in textures_, through own, face or icon, and the sprites are of use only while that vector holds
 * them. Border widths given in the constructor must cover the corner arcs drawn by the matching
 * function, or the corners stretch with the sprite.
 */
#include "scenes/studio/studio_pictures.h"

#include <cmath>

#include "content/cairo_picture.h"
#include "content/palette.h"

namespace clay::scenes {

namespace palette = content::palette;
using content::CairoPicture;

namespace {

constexpr double kTau = 6.283185307179586;

// A white tile with a glaze's pooled rim and a sheen: tinted, it reads as a
// glazed test tile of that colour. 96 pixels, radius 28.
std::unique_ptr<Texture> swatchTexture() {
    // The darker outer tile is inset by 1 and the lighter one by 6, which leaves a rim 5 pixels
    // wide. The inner radius is 28 - 5 = 23, so both corners share a centre and the rim keeps its
    // width around them.
    constexpr int kSize = 96;
    CairoPicture picture(kSize, kSize);
    cairo_t* cr = picture.cr();
    content::roundedRectangle(cr, 1, 1, kSize - 2, kSize - 2, 28);
    content::setColor(cr, Color{0.78f, 0.78f, 0.78f, 1});
    cairo_fill(cr);
    content::roundedRectangle(cr, 6, 6, kSize - 12, kSize - 12, 23);
    const Color stops[] = {Color::white(), Color{0.94f, 0.94f, 0.94f, 1},
                           Color{0.86f, 0.86f, 0.86f, 1}};
    const double at[] = {0, 0.55, 1};
    content::verticalGradient(cr, 6, kSize - 6, stops, at, 3);
    cairo_fill(cr);
    return picture.toTexture("Glaze swatch");
}

// The selection frame: a terracotta ring 8 wide with radius 28, empty inside.
std::unique_ptr<Texture> ringTexture() {
    constexpr int kSize = 96;
    CairoPicture picture(kSize, kSize);
    cairo_t* cr = picture.cr();
    content::roundedRectangle(cr, 4, 4, kSize - 8, kSize - 8, 26);
    content::setColor(cr, palette::terracotta);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    return picture.toTexture("Selection ring");
}

std::unique_ptr<Texture> dotTexture() {
    constexpr int kSize = 64;
    CairoPicture picture(kSize, kSize);
    cairo_t* cr = picture.cr();
    // The radius is 32 - 3 = 29 and the outline adds half of its 4, so the dot reaches 31 of the
    // 32 available and its soft edge still fits.
    cairo_arc(cr, kSize / 2.0, kSize / 2.0, kSize / 2.0 - 3, 0, kTau);
    content::setColor(cr, palette::gold);
    // The preserving fill keeps the circle as the current path for the outline; a plain cairo_fill
    // would clear it and the stroke would draw nothing.
    cairo_fill_preserve(cr);
    content::setColor(cr, content::shade(palette::gold, -0.25f));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return picture.toTexture("Bid dot");
}

std::unique_ptr<Texture> barTexture() {
    constexpr int kSize = 48;
    CairoPicture picture(kSize, kSize);
    content::roundedRectangle(picture.cr(), 0, 0, kSize, kSize, 20);
    content::setColor(picture.cr(), Color::white());
    cairo_fill(picture.cr());
    return picture.toTexture("Bar");
}

std::unique_ptr<Texture> progressTexture() {
    CairoPicture picture(884, 32);
    // The radius is half the height, so both ends are full half circles.
    content::roundedRectangle(picture.cr(), 0, 0, 884, 32, 16);
    content::setColor(picture.cr(), palette::terracotta);
    cairo_fill(picture.cr());
    return picture.toTexture("Progress");
}

std::unique_ptr<Texture> fieldTexture() {
    constexpr int kSize = 96;
    CairoPicture picture(kSize, kSize);
    cairo_t* cr = picture.cr();
    content::roundedRectangle(cr, 2, 2, kSize - 4, kSize - 4, 24);
    content::setColor(cr, palette::creamRaised);
    cairo_fill_preserve(cr);
    content::setColor(cr, palette::mutedText, 0.45f);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return picture.toTexture("Field");
}

}  // namespace

// Takes ownership before making the sprite, since the sprite is built from the stored texture.
// Without a border argument the sprite has no nine-slice edges.
Sprite StudioPictures::own(std::unique_ptr<Texture> texture, Vec4 border) {
    textures_.push_back(std::move(texture));
    Sprite sprite = Sprite::whole(*textures_.back());
    sprite.border = border;
    return sprite;
}

// makeNineSliceSprite hands the texture back through its second argument, so the sprite is made
// first and the texture stored afterwards. The picture's inset travels with the sprite as the
// reach that faceOf needs.
Face StudioPictures::face(const content::NineSlicePicture& picture, const char* name) {
    std::unique_ptr<Texture> texture;
    Face made{content::makeNineSliceSprite(picture, texture, name), picture.inset};
    textures_.push_back(std::move(texture));
    return made;
}

StudioPictures::StudioPictures() {
    panel = face(content::makePanelPicture(palette::cream), "Panel");
    raised = face(content::makeButtonPicture(palette::creamRaised), "Card");
    terracotta = face(content::makeButtonPicture(palette::terracotta), "Primary button");
    sand = face(content::makeButtonPicture(palette::sand), "Secondary button");
    sage = face(content::makeButtonPicture(palette::sage), "Sold mark");
    // The corner arcs of the 96 pixel swatch end 29 pixels in and the ring's 30, so a border of 34
    // keeps them whole and leaves a middle of 28 to stretch.
    swatch = own(swatchTexture(), Vec4(34.0f));
    ring = own(ringTexture(), Vec4(34.0f));
    dot = own(dotTexture());
    bar = own(barTexture(), Vec4(22.0f));
    progress = own(progressTexture());
    field = own(fieldTexture(), Vec4(30.0f));
}

// Each pair of kind and ink is drawn once, and later calls return the stored sprite. A std::map
// does not move its entries on insertion, so a returned reference stays good while other icons are
// added.
const Sprite& StudioPictures::icon(content::IconKind kind, content::IconInk ink) {
    const auto key = std::make_pair(static_cast<int>(kind), static_cast<int>(ink));
    auto found = icons_.find(key);
    if (found != icons_.end()) return found->second;
    // Drawn at 144 pixels for 72 units: 200 pixels a unit.
    textures_.push_back(content::makeIconTexture(kind, content::kIconPixels, ink));
    Sprite sprite = Sprite::whole(*textures_.back(), 200.0f);
    return icons_.emplace(key, sprite).first->second;
}

}  // namespace clay::scenes
