/*
 * Draws the studio's pictures and turns them into textures in two steps that can run apart. A
 * single table drives both: drawing makes one job per row, and the images then travel as a plain
 * vector in which position alone says which picture is which. The second step names each texture
 * from the same row and hands it to its field by a fixed index, so table order and those indices
 * must change together.
 */
#include "content/stage_textures.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/cairo_picture.h"
#include "content/drawn_ahead.h"
#include "content/kiln_shape.h"
#include "content/palette.h"
#include "content/parallel_draw.h"
#include "content/stage_pictures.h"

namespace clay::content {

namespace {
using stage_pictures::Picture;

// Built once on first use and read-only afterwards. Append new rows at the end: one inserted in
// the middle would shift every later picture into the wrong field.
const std::vector<Picture>& stagePictures() {
    static const std::vector<Picture> pictures = {
        {"MainMenuBackdrop", stage_pictures::mainMenu, 1024, 1536},
        {"WorkshopBackdrop", stage_pictures::workshop, 1024, 1280},
        {"AuctionBackdrop", stage_pictures::auction, 1024, 1600},
        {"HolderThrowing", stage_pictures::holderThrowing, 512, 512},
        {"HolderPainting", stage_pictures::holderPainting, 512, 512},
        {"HolderPhotographing", stage_pictures::holderPhotographing, 512, 512},
        {"HolderLibrary", stage_pictures::holderLibrary, 512, 512},
        {"StudioFloor", stage_pictures::floorBoards, 512, 512},
        {"SoftGlow", stage_pictures::softGlow, 64, 64},
        {"GlassStreaks", stage_pictures::glassStreaks, 256, 64},
        {"Flame", stage_pictures::flame, 64, 64},
        {"KilnFront", stage_pictures::kilnFront, kiln::kFrontPixelsWide, kiln::kFrontPixelsHigh},
        {"KilnChamber", stage_pictures::kilnChamber, 440, 500},
    };
    return pictures;
}
}  // namespace

std::vector<Image> drawStageImages() {
    std::vector<std::function<Image()>> jobs;
    for (const Picture& p : stagePictures())
        jobs.push_back([p] {
            // The job holds its own copy of the row and creates its own surface, so jobs share no
            // Cairo context.
            CairoPicture picture(p.width, p.height);
            p.draw(picture.cr(), p.width, p.height);
            return picture.toImage();
        });
    // The results have to come back in job order, whichever job finishes first.
    return drawAll(jobs);
}

StageTextures makeStageTextures() {
    std::optional<std::vector<Image>> ahead = takeStageImagesDrawnAhead();
    return makeStageTextures(ahead ? std::move(*ahead) : drawStageImages());
}

// Expects exactly one image per table row, thirteen in all, in table order.
StageTextures makeStageTextures(std::vector<Image> images) {
    const std::vector<Picture>& pictures = stagePictures();
    std::vector<std::unique_ptr<Texture>> textures;
    for (size_t i = 0; i < images.size(); ++i)
        textures.push_back(toTexture(images[i], pictures[i].name));

    StageTextures t;
    t.mainMenuBackdrop = std::move(textures[0]);
    t.workshopBackdrop = std::move(textures[1]);
    t.auctionBackdrop = std::move(textures[2]);
    // Rows 3 to 6 are the holder faces, so k = 2 takes row 5, HolderPhotographing.
    for (int k = 0; k < 4; ++k) t.holders[static_cast<size_t>(k)] = std::move(textures[3 + k]);
    t.floor = std::move(textures[7]);
    t.floor->wrapMode = WrapMode::Repeat;
    t.glow = std::move(textures[8]);
    // Indices follow the table, not the struct: glass is row 9 and flame row 10, though flame is
    // declared first.
    t.glass = std::move(textures[9]);
    t.glass->wrapMode = WrapMode::Repeat;
    t.flame = std::move(textures[10]);
    t.kilnFront = std::move(textures[11]);
    t.kilnChamber = std::move(textures[12]);
    return t;
}

}  // namespace clay::content
