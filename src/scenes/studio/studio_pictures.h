// The pictures the editor and auction sandboxes are drawn with, in the studio
// look: the content code's nine-slice panel and button faces (with how far each
// picture's shadow reaches past its rectangle), the icon family in both inks,
// and a few shapes of their own drawn with Cairo: a white glaze swatch that a
// colour button tints, the terracotta selection ring, a gold dot, a plain bar.
// One StudioPictures component owns every texture, so they live exactly as long
// as the scene.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "content/interface_icons.h"
#include "content/interface_sprites.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace clay::scenes {

// A nine-sliced face and how far it reaches past its rectangle (left, bottom, right, top).
struct Face {
    Sprite sprite;
    Vec4 reach{0.0f};
};

class StudioPictures : public Component {
public:
    StudioPictures();

    Face panel;       // cream, radius 36, soft shadow
    Face raised;      // raised cream card, radius 28
    Face terracotta;  // primary button
    Face sand;        // secondary button
    Face sage;        // the sold mark
    Sprite swatch;    // white glaze tile, nine-sliced, to tint
    Sprite ring;      // the selection frame, nine-sliced
    Sprite dot;       // a gold bid dot
    Sprite bar;       // a rounded bar to tint, nine-sliced
    Sprite progress;  // a terracotta bar 884 x 32, drawn whole so a fill cuts it
    Sprite field;     // a text field: raised cream with a muted edge, nine-sliced

    // An icon of the family, drawn at twice the size it is shown at.
    const Sprite& icon(content::IconKind kind, content::IconInk ink = content::IconInk::OnCream);

private:
    Face face(const content::NineSlicePicture& picture, const char* name);
    Sprite own(std::unique_ptr<Texture> texture, Vec4 border = Vec4(0.0f));
    std::vector<std::unique_ptr<Texture>> textures_;
    std::map<std::pair<int, int>, Sprite> icons_;
};

}  // namespace clay::scenes
