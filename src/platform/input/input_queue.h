// Internal to the input module: the queued events every source produces and
// the one function that appends them. Positions are already game pixels
// with a bottom-left origin.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/input/input.h"

namespace clay::input_detail {

// Where a finger comes from: a touch device and its finger, or one of ours.
struct FingerSource {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    bool operator==(const FingerSource&) const = default;
};
inline constexpr std::int64_t kMouseDevice = -1;
inline constexpr std::int64_t kScriptDevice = -2;
inline constexpr FingerSource kMouseFinger{kMouseDevice, 0};
inline constexpr FingerSource kScriptFinger{kScriptDevice, 0};

struct QueuedEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        CancelAll,  // focus lost: every finger cancelled, buttons and keys released
        MouseDown,
        MouseUp,
        MouseMove,
        KeyDown,
        KeyUp,
        Tilt,
        Text,
    };
    Kind kind = Kind::MouseMove;
    FingerSource finger;
    int button = 0;
    Vec2 position{0.0f};
    KeyCode key = KeyCode::Escape;
    Vec3 tilt{0.0f};
    std::string text;
};

void enqueue(QueuedEvent event);
// The left button is finger 0: the override, or true when no touch screen is attached.
bool mouseActsAsFinger();
std::optional<bool> mouseActsAsFingerOverride();
int accelerometerId();

}  // namespace clay::input_detail
