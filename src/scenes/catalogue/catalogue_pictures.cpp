/*
 * Draws the catalogue's panel and disc once, at construction, into textures the component owns and
 * its sprites show.
 */
#include "scenes/catalogue/catalogue_pictures.h"

#include "content/cairo_picture.h"
#include "content/interface_sprites.h"

namespace clay::scenes {

CataloguePictures::CataloguePictures() {
    const content::NineSlicePicture look = content::makePanelPicture(content::palette::creamRaised);
    panel = content::makeNineSliceSprite(look, panelTexture, "catalogue_panel");
    panelInset = look.inset;
    content::CairoPicture chip(96, 96);
    // Radius 46 plus half the 3-wide outline reaches 47.5, just inside the 48 available. The fill
    // preserves the path for the stroke.
    cairo_arc(chip.cr(), 48, 48, 46, 0, 6.283185307179586);
    content::setColor(chip.cr(), Color::white());
    cairo_fill_preserve(chip.cr());
    content::setColor(chip.cr(), content::palette::charcoal, 0.35f);
    cairo_set_line_width(chip.cr(), 3);
    cairo_stroke(chip.cr());
    discTexture = chip.toTexture("catalogue_disc");
    disc = Sprite::whole(*discTexture);
}

}  // namespace clay::scenes
