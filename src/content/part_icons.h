// Icons of the four pot bodies the wheel can swap in, by part id: 0 the base body,
// 1 with a foot ring, 2 with a rolled lip, 3 with two handles. Each is a clay
// silhouette in the icon family's style (charcoal rim, the body's own feature in
// terracotta against a lighter clay), kPartIconWidth x kPartIconHeight pixels: the
// editor sizes a part button to its icon's width and 160 high.
// partIconName(id) is the icon's name, which the part's catalogue identifier is made from.
#pragma once

#include <string>

#include "platform/core/image.h"

namespace clay::content {

inline constexpr int kPartCount = 4;
inline constexpr int kPartIconWidth = 140;
inline constexpr int kPartIconHeight = 160;

// "body_plain", "body_foot_ring", "body_rolled_lip", "body_handles"; "" for other ids.
std::string partIconName(int id);
// An empty image for ids outside 0..kPartCount - 1.
Image makePartIcon(int id);

}  // namespace clay::content
