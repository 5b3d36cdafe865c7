// The studio's pictures one by one (module-private): each paints a surface of
// the given size.
#pragma once

#include <cairo.h>

namespace clay::content::stage_pictures {

using Draw = void (*)(cairo_t* cr, int width, int height);

// One row of the picture table: the surface is created at width by height, draw is called with
// those same numbers, and name becomes the name of the finished texture.
struct Picture {
    const char* name;
    Draw draw;
    int width;
    int height;
};

void mainMenu(cairo_t* cr, int width, int height);
void workshop(cairo_t* cr, int width, int height);
void auction(cairo_t* cr, int width, int height);
// The four holder faces use half the width as their centre in both directions, so they need a
// square surface.
void holderThrowing(cairo_t* cr, int width, int height);
void holderPainting(cairo_t* cr, int width, int height);
void holderPhotographing(cairo_t* cr, int width, int height);
void holderLibrary(cairo_t* cr, int width, int height);
void floorBoards(cairo_t* cr, int width, int height);
void softGlow(cairo_t* cr, int width, int height);
void flame(cairo_t* cr, int width, int height);
void glassStreaks(cairo_t* cr, int width, int height);
void kilnFront(cairo_t* cr, int width, int height);
void kilnChamber(cairo_t* cr, int width, int height);

}  // namespace clay::content::stage_pictures
