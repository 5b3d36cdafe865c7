// The kit's own small pictures, drawn in code with Cairo (the panels and
// button faces come from content/interface_sprites). Pictures calls these the
// first time a picture is asked for; each returns a new texture or image.
#pragma once

#include <memory>

#include "content/interface_sprites.h"
#include "platform/render/texture.h"

namespace clay::scenes::kit::drawings {

content::NineSlicePicture fieldWell();  // raised cream in a sand rim, radius 28
// The same field's rim in terracotta, 6 wide, with nothing inside: laid over the
// well while it is typed in.
content::NineSlicePicture fieldFocus();
content::NineSlicePicture entryRing();  // a terracotta ring of radius 40, 8 wide

// Nine-sliced by the caller with the border its comment gives.
std::unique_ptr<Texture> swatch();         // 96 px, border 34
std::unique_ptr<Texture> elementRing();    // 96 px, border 34
std::unique_ptr<Texture> outlinedField();  // 96 px, border 30
std::unique_ptr<Texture> bar();            // 48 px, border 22
// Whole pictures.
std::unique_ptr<Texture> bidDot();
std::unique_ptr<Texture> progress();
std::unique_ptr<Texture> disc();
std::unique_ptr<Texture> noPhotograph();
std::unique_ptr<Texture> backdrop();

}  // namespace clay::scenes::kit::drawings
