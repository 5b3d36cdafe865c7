/*
 * Draws the card, the three button faces and the backdrop in the constructor, and icons when they
 * are first asked for. The textures stay in owned_ and backdrop_ while callers receive sprites or
 * references to them, so whatever shows a picture depends on this component staying alive.
 */
#include "scenes/shell/shell_pictures.h"

#include <cmath>

#include "content/interface_sprites.h"
#include "content/palette.h"

namespace clay::scenes {
namespace {

ShadowedSprite shadowed(const content::NineSlicePicture& picture,
                        std::vector<std::unique_ptr<Texture>>& owned, const char* name) {
    // The empty slot comes first because makeNineSliceSprite receives it by reference to put the
    // texture in.
    owned.emplace_back();
    ShadowedSprite out;
    out.sprite = content::makeNineSliceSprite(picture, owned.back(), name);
    out.inset = picture.inset;
    return out;
}

std::unique_ptr<Texture> makeBackdrop() {
    // Small and smooth: the interface scales it over the whole screen.
    constexpr int kWidth = 90;
    constexpr int kHeight = 160;
    auto texture = std::make_unique<Texture>(kWidth, kHeight, TextureFormat::RGB8);
    texture->name = "Studio backdrop";
    const Color top = content::palette::creamRaised;
    const Color bottom = content::palette::sand;
    const Color glow = content::palette::terracotta;
    for (int y = 0; y < kHeight; ++y) {
        const float v = static_cast<float>(y) / (kHeight - 1);  // 0 at the bottom
        // The exponent below 1 brings the top colour in sooner: halfway up, v = 0.5 gives a blend
        // of about 0.57.
        const Color base = Color::lerp(bottom, top, std::pow(v, 0.8f));
        for (int x = 0; x < kWidth; ++x) {
            const float dx = (static_cast<float>(x) - kWidth * 0.5f) / kWidth;
            const float dy = (v - 0.72f) * 1.6f;
            // The glow peaks at 0.22 in the middle column at v = 0.72. At the left edge of that
            // height dx = -0.5, which leaves about 0.02.
            const float light = 0.22f * std::exp(-(dx * dx + dy * dy) * 9.0f);
            texture->setPixel(x, y, Color::lerp(base, glow, light).to32());
        }
    }
    texture->apply();
    return texture;
}

}  // namespace

ShellPictures::ShellPictures() {
    card_ = shadowed(content::makePanelPicture(content::palette::cream), owned_, "Card");
    // The indices follow the order of the Face enum, since face() casts the enum value straight to
    // an index.
    faces_[0] = shadowed(content::makeButtonPicture(content::palette::terracotta), owned_,
                         "Terracotta button");
    faces_[1] = shadowed(content::makeButtonPicture(content::palette::sand), owned_, "Sand button");
    faces_[2] =
        shadowed(content::makeButtonPicture(content::palette::creamRaised), owned_, "Cream button");
    backdrop_ = makeBackdrop();
}

const ShadowedSprite& ShellPictures::face(Face face) const {
    return faces_[static_cast<int>(face)];
}

Sprite ShellPictures::icon(content::IconKind kind, content::IconInk ink, int sizePx) {
    // The size is part of the key, so one icon asked for at two sizes gets two textures.
    const auto key = std::make_tuple(static_cast<int>(kind), static_cast<int>(ink), sizePx);
    if (auto found = icons_.find(key); found != icons_.end()) return found->second;
    owned_.push_back(content::makeIconTexture(kind, sizePx, ink));
    // Drawn at twice the size it is shown at.
    Sprite sprite = Sprite::whole(*owned_.back(), 200.0f);
    icons_[key] = sprite;
    return sprite;
}

}  // namespace clay::scenes
