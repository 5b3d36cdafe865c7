// The studio's pictures, drawn with Cairo at start-up: the three backdrops of
// the stage (main menu, workshop, auction), the four faces of the wheel head
// (the pot holder: [0] throwing, [1] painting, [2] photographing, [3] library),
// the floor boards, a soft glow for particles and pools of light, a tongue of
// flame for the kiln, the glass's reflections, and the kiln's brick front
// and glowing chamber wall (kiln_shape.h).
//
// Backdrops are portrait pictures (main menu 1024 x 1536, workshop 1024 x 1280,
// auction 1024 x 1600) drawn for the part the stage's camera sees; each keeps
// its middle calm (the pot stands in front of it).
// Holder faces are top-down pictures of the whole wheel head (the disc fills
// the square). The floor repeats both ways; the glass streaks run up (u once
// round the jar, the camera seeing u from 0.5 at its left to 1 at its right).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/image.h"
#include "platform/render/texture.h"

namespace clay::content {

struct StageTextures {
    std::unique_ptr<Texture> mainMenuBackdrop;  // "MainMenuBackdrop"
    std::unique_ptr<Texture> workshopBackdrop;  // "WorkshopBackdrop"
    std::unique_ptr<Texture> auctionBackdrop;   // "AuctionBackdrop"
    // "HolderThrowing", "HolderPainting", "HolderPhotographing", "HolderLibrary"
    std::array<std::unique_ptr<Texture>, 4> holders;
    std::unique_ptr<Texture> floor;        // "StudioFloor", repeating
    std::unique_ptr<Texture> glow;         // "SoftGlow": white, alpha falling off from the centre
    std::unique_ptr<Texture> flame;        // "Flame": a white tongue of flame, its tip up
    std::unique_ptr<Texture> glass;        // "GlassStreaks"
    std::unique_ptr<Texture> kilnFront;    // "KilnFront", over the front's outer rectangle
    std::unique_ptr<Texture> kilnChamber;  // "KilnChamber"
};

// The pictures drawn ahead (drawn_ahead.h) when there are any, else drawn now.
StageTextures makeStageTextures();
// The two halves: the pictures drawn (any thread; in the order of the fields
// above, holders in order), then made into textures (the scene's thread).
std::vector<Image> drawStageImages();
StageTextures makeStageTextures(std::vector<Image> images);

}  // namespace clay::content
