// The game's icon for the desktop window's title bar and task bar: a terracotta
// pot on a charcoal wheel head, on a cream tile with rounded corners, in the
// studio palette. Drawn at twice the size and scaled down, like every icon.
#pragma once

#include "platform/core/image.h"

namespace clay::content {

// Straight RGBA, rows top to bottom, `size` x `size` pixels (size >= 16).
Image drawWindowIcon(int size = 64);

}  // namespace clay::content
