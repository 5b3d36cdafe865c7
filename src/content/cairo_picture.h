// A Cairo drawing surface that hands its pixels over as a clay::Image (rows top
// to bottom, straight RGBA) or as a named Texture (rows bottom to top). Cairo's
// y axis points down, so what is drawn at the top of the surface is the top of
// the picture and the top rows of the texture. Helpers set colours and draw the
// few shapes every picture needs (rounded rectangles, soft shadows).
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/core/image.h"
#include "platform/render/texture.h"

namespace clay::content {

class CairoPicture {
public:
    CairoPicture(int width, int height);
    ~CairoPicture();
    CairoPicture(const CairoPicture&) = delete;
    CairoPicture& operator=(const CairoPicture&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Straight (not premultiplied) RGBA, rows top to bottom.
    Image toImage() const;
    std::unique_ptr<Texture> toTexture(std::string name, WrapMode wrap = WrapMode::Clamp) const;

    // Blurs the whole surface (three box passes of `radius` pixels, close to a Gaussian
    // of about that radius): soft shadows are drawn sharp, then blurred.
    void blur(int radius);

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Paints an image (rows top to bottom, straight RGBA or RGB) with its top-left corner
// at (x, y), scaled; with repeatWidth > 0 it is repeated sideways over that width.
void paintImage(cairo_t* cr, const Image& image, double x, double y, double scale,
                double repeatWidth = 0);

// Image (rows top to bottom) to a named texture.
std::unique_ptr<Texture> toTexture(const Image& image, std::string name,
                                   WrapMode wrap = WrapMode::Clamp);

void setColor(cairo_t* cr, Color color);
void setColor(cairo_t* cr, Color color, float alpha);
// A colour a fraction of the way towards another (0 keeps `a`).
Color mix(Color a, Color b, float t);
// Lighter (t > 0) or darker (t < 0), keeping the alpha.
Color shade(Color c, float t);

void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius);
// A new closed path: the circle of `radius` round (x, y), squashed to `squash` of
// its height (an ellipse seen from a little above).
void ellipse(cairo_t* cr, double x, double y, double radius, double squash);
// A vertical linear gradient source (top to bottom) through `count` stops.
void verticalGradient(cairo_t* cr, double top, double bottom, const Color* colors,
                      const double* stops, int count);

}  // namespace clay::content
