// The interface's icon family, drawn with Cairo: rounded strokes 10 wide on a
// 144-unit design square (an icon is drawn at twice the 72 units it is shown at,
// then scaled down), filled accents, in one of two inks: charcoal on cream
// panels, or cream on terracotta buttons. Coins, and the full star, are gold
// in both.
//
// makeIcon draws any size (sizePx x sizePx, transparent around the drawing); the
// strokes scale with it. Every kind has a stable name ("new_pot", "coin", ...) for
// sprites and sheets.
#pragma once

#include <memory>
#include <string_view>

#include "platform/core/image.h"
#include "platform/render/texture.h"

namespace clay::content {

enum class IconKind {
    NewPot,
    Continue,
    Library,
    Settings,
    Quit,
    Coin,
    Coins,
    Container,  // a jar of coins
    Fire,       // the kiln's flame
    Reset,
    Back,
    Undo,
    Eraser,
    Camera,
    Save,
    Sell,
    RetakePhoto,
    StarEmpty,
    StarFull,
    Close,
    SoundOn,
    SoundOff,
    Language,
    Parts,
    Shapes,
    Colors,
    Patterns,
    Backgrounds,
    Hand,  // a bidder's raised hand
    Lock,
    Check,
};
inline constexpr int kIconKindCount = static_cast<int>(IconKind::Check) + 1;

enum class IconInk {
    OnCream,       // charcoal lines, terracotta accents
    OnTerracotta,  // cream lines, gold accents
};

// The icon shown 72 units wide is drawn at kIconPixels.
inline constexpr int kIconPixels = 144;

std::string_view iconName(IconKind kind);
Image makeIcon(IconKind kind, int sizePx = kIconPixels, IconInk ink = IconInk::OnCream);
// The same as a texture named iconName(kind).
std::unique_ptr<Texture> makeIconTexture(IconKind kind, int sizePx = kIconPixels,
                                         IconInk ink = IconInk::OnCream);

}  // namespace clay::content
