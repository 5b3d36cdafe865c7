// The backdrops of the catalogue: places to photograph a finished pot in, three
// categories ("Workshop", "Garden", "Sky") of three pictures each, drawn with Cairo
// at start-up. Names are unique across all categories (the camera finds a backdrop
// by name).
//
// Every backdrop is kBackdropSize x kBackdropSize: the stage shows a backdrop at
// 1024 / width by 1024 / height, so any picture ends up square in the world, and a
// square one is shown undistorted. The photograph is portrait and the pot stands in
// front of the middle, so each picture keeps its middle calm, its surface line (a
// table, a ledge, a horizon) in the lower third, and its details towards the sides
// and the top.
#pragma once

#include <vector>

#include "content/texture_category.h"
#include "platform/core/image.h"

namespace clay::content {

inline constexpr int kBackdropSize = 512;

// The pictures drawn ahead (drawn_ahead.h) when there are any, else drawn now.
std::vector<TextureCategory> makeBackgroundCategories();
// The two halves: the backdrops drawn (any thread; category by category, in
// the order above), then made into textures (the scene's thread).
std::vector<Image> drawBackgroundImages();
std::vector<TextureCategory> makeBackgroundCategories(std::vector<Image> images);

}  // namespace clay::content
