// The pictures the shell's screens are made of, drawn in code from the
// content set: the cream card with its soft shadow, the button faces
// (terracotta, sand, cream), the studio's backdrop gradient, and icons of the
// interface family. A ShellPictures component owns them, so they live exactly
// as long as the scene that shows them.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "content/interface_icons.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace clay::scenes {

// A nine-sliced picture that reaches past its element's rectangle by `inset`
// (left, bottom, right, top: the shadow).
struct ShadowedSprite {
    Sprite sprite;
    Vec4 inset{0.0f};
};

enum class Face { Terracotta, Sand, Cream };

class ShellPictures : public Component {
public:
    ShellPictures();

    const ShadowedSprite& card() const { return card_; }
    const ShadowedSprite& face(Face face) const;
    // A tall warm gradient, cream above and sand below, with a soft glow of
    // terracotta light behind the upper middle.
    Texture& backdrop() const { return *backdrop_; }
    // The icon drawn at twice 72 units (or `sizePx`), made once per kind and ink.
    Sprite icon(content::IconKind kind, content::IconInk ink = content::IconInk::OnCream,
                int sizePx = content::kIconPixels);

private:
    ShadowedSprite card_;
    ShadowedSprite faces_[3];
    std::vector<std::unique_ptr<Texture>> owned_;
    std::unique_ptr<Texture> backdrop_;
    std::map<std::tuple<int, int, int>, Sprite> icons_;
};

}  // namespace clay::scenes
