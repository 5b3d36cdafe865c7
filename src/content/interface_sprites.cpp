/*
 * Draws a small rounded rectangle over its own shadow and records, beside the pixels, the border
 * and inset that let it stretch to a larger size. The panel and the button share one routine and
 * differ in radius, drop, blur and sheen. makeNineSliceSprite then turns the picture into a
 * texture and passes on the border but not the inset, which a caller has to read from the picture.
 */
#include "content/interface_sprites.h"

#include "content/cairo_picture.h"

namespace clay::content {
namespace {

// A rounded rectangle of `fill` over a blurred charcoal shadow moved `drop` down.
NineSlicePicture roundedPicture(Color fill, double radius, double drop, int blur, float shadowAlpha,
                                bool highlight) {
    // For the panel, blur 24 gives a margin of 24 + 12 + 2 = 38 and radius 36 a body of 80, so the
    // picture is 156 x 168.
    const int margin = blur + blur / 2 + 2;             // the blur's tail fits
    const int body = static_cast<int>(radius) * 2 + 8;  // the stretchable middle stays small
    const int w = body + 2 * margin;
    const int h = body + 2 * margin + static_cast<int>(drop);
    // The shadow has a surface of its own so that the blur leaves the body's edge sharp.
    CairoPicture shadow(w, h);
    roundedRectangle(shadow.cr(), margin, margin + drop, body, body, radius);
    setColor(shadow.cr(), palette::charcoal, shadowAlpha);
    cairo_fill(shadow.cr());
    shadow.blur(blur);

    CairoPicture picture(w, h);
    cairo_t* cr = picture.cr();
    cairo_set_source_surface(cr, shadow.surface(), 0, 0);
    cairo_paint(cr);
    roundedRectangle(cr, margin, margin, body, body, radius);
    setColor(cr, fill);
    cairo_fill(cr);
    if (highlight) {
        // A soft sheen towards the top, the way a glazed tile catches the light.
        const Color stops[] = {shade(fill, 0.12f), fill, shade(fill, -0.05f)};
        const double at[] = {0, 0.5, 1};
        verticalGradient(cr, margin, margin + body, stops, at, 3);
        // cairo_fill cleared the path, so it is laid again for the gradient.
        roundedRectangle(cr, margin, margin, body, body, radius);
        cairo_fill(cr);
    }
    NineSlicePicture out;
    out.image = picture.toImage();
    const float edge = static_cast<float>(margin + radius);
    // The drop widens only the bottom: the panel's border is 74, 86, 74, 74, which leaves 8 x 8
    // pixels to stretch.
    out.border = Vec4(edge, edge + static_cast<float>(drop), edge, edge);
    out.inset = Vec4(static_cast<float>(margin), static_cast<float>(margin + drop),
                     static_cast<float>(margin), static_cast<float>(margin));
    return out;
}

}  // namespace

NineSlicePicture makePanelPicture(Color fill) {
    return roundedPicture(fill, 36, 12, 24, 0.25f, false);
}

NineSlicePicture makeButtonPicture(Color fill) {
    return roundedPicture(fill, 28, 4, 8, 0.25f, true);
}

Sprite makeNineSliceSprite(const NineSlicePicture& picture, std::unique_ptr<Texture>& owner,
                           const char* name) {
    // Replaces whatever texture `owner` held, so sprites made from that one must no longer be in
    // use.
    owner = toTexture(picture.image, name);
    Sprite sprite = Sprite::whole(*owner);
    sprite.border = picture.border;
    sprite.name = name;
    return sprite;
}

}  // namespace clay::content
