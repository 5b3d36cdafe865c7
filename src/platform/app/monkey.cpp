/*
 * Plays the game with random taps, drags, back keys, tilts and typing sent through the script
 * host, and tallies them for a closing summary. Each step advances a small state machine: it
 * finishes a held tap or back key, moves a drag along, counts down a pause, or rolls a new action.
 * Random choices draw from one seeded generator, so adding, removing or reordering a draw changes
 * the actions that follow for a given seed.
 */
#include "platform/app/monkey.h"

#include <algorithm>
#include <utility>

#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/runtime/scene_object.h"

namespace clay::app {
namespace {

// What the monkey types: Latin, digits, Arabic, a combining mark, an emoji, a
// backspace now and then; never a Return, which would submit a field.
const char* const kTyped[] = {"a", "Z", "7", " ", "-", "é", "ب", "س", "\xD9\x8E", "🏺", "\b"};

// Out of 100: how the monkey picks its next action.
constexpr int kTapAtTarget = 36, kTapAnywhere = 22, kDrag = 30, kBack = 4, kTilt = 6;
constexpr int kPressTries = 4;

}  // namespace

Monkey::Monkey(std::uint32_t seed, std::vector<std::string> avoid, ScriptHost& host,
               std::function<std::vector<SceneObject*>()> targets, std::vector<std::string> favour)
    : random_(seed),
      avoid_(avoid.begin(), avoid.end()),
      favour_(favour.begin(), favour.end()),
      host_(host),
      targets_(std::move(targets)) {}

// Both ends can come up, so callers picking an index pass size - 1, and the range must not be
// empty.
int Monkey::uniform(int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(random_);
}

float Monkey::uniform(float lowest, float highest) {
    return std::uniform_real_distribution<float>(lowest, highest)(random_);
}

Vec2 Monkey::randomPoint() {
    return {uniform(0.0f, static_cast<float>(Screen::width() - 1)),
            uniform(0.0f, static_cast<float>(Screen::height() - 1))};
}

// Walks up from the hit object, so naming a parent also shields its children. A null hit is not
// avoided: pressing empty space is allowed.
bool Monkey::avoided(SceneObject* hit) const {
    for (SceneObject* o = hit; o; o = o->parent())
        if (avoid_.contains(o->name())) return true;
    return false;
}

// True when the object found at the target's centre is the target or lies under it, such as a
// button's label. A target with no centre, or covered there by something else, does not count.
bool Monkey::reaches(SceneObject& target) {
    const std::optional<Vec2> centre = host_.screenCentre(target);
    for (SceneObject* o = centre ? host_.objectAt(*centre) : nullptr; o; o = o->parent())
        if (o == &target) return true;
    return false;
}

bool Monkey::choosePress(Vec2& point, bool atTarget) {
    std::vector<SceneObject*> targets;
    if (atTarget && targets_) targets = targets_();
    // The coin is tossed only when there are favourites and targets. On heads the reachable
    // favourites replace the list; if none is reachable, the full list stays.
    if (!favour_.empty() && !targets.empty() && uniform(0, 1) == 0) {
        std::vector<SceneObject*> favoured;
        for (SceneObject* t : targets)
            if (favour_.contains(t->name()) && reaches(*t)) favoured.push_back(t);
        if (!favoured.empty()) targets = std::move(favoured);
    }
    for (int attempt = 0; attempt < kPressTries; ++attempt) {
        std::optional<Vec2> p;
        if (!targets.empty()) {
            SceneObject* target =
                targets[static_cast<size_t>(uniform(0, static_cast<int>(targets.size()) - 1))];
            p = host_.screenCentre(*target);
        }
        // With no target list, or a target without a screen centre, the try falls back to a random
        // point.
        if (!p) p = randomPoint();
        if (!avoided(host_.objectAt(*p))) {
            point = *p;
            return true;
        }
    }
    // Counted once after all tries fail, not once per try. The caller then starts nothing and sets
    // no pause, so the next step rolls afresh.
    ++counts_.avoided;
    return false;
}

void Monkey::press(Vec2 point) {
    // Looked up before the pointer goes down, so the tally names what lay there before the press
    // could change the scene.
    if (SceneObject* hit = host_.objectAt(point)) ++pressed_[hit->name()];
    host_.pointerDown(point);
}

void Monkey::startTap() {
    // Splits the tap share again: 36 of the 58 values aim at a target, which gives 36 and 22 in
    // 100 over all rolls.
    const bool atTarget = uniform(0, kTapAtTarget + kTapAnywhere - 1) < kTapAtTarget;
    Vec2 point{0.0f};
    if (!choosePress(point, atTarget)) return;
    press(point);
    from_ = point;
    busy_ = Busy::TapHeld;
    ++counts_.taps;
}

void Monkey::startDrag() {
    Vec2 point{0.0f};
    if (!choosePress(point, uniform(0, 1) == 0)) return;
    press(point);
    from_ = point;
    // Mostly short strokes, as a finger shaping a wall or scrolling a strip makes them.
    const float reach = static_cast<float>(std::max(Screen::width(), Screen::height()));
    const Vec2 along{uniform(-0.5f, 0.5f) * reach, uniform(-0.5f, 0.5f) * reach};
    // Keeps the end on the screen. At 1080 by 1920 the offset reaches 960 pixels either way, so
    // from x = 900 an offset of 500 ends at 1079.
    to_ = {std::clamp(point.x + along.x, 0.0f, static_cast<float>(Screen::width() - 1)),
           std::clamp(point.y + along.y, 0.0f, static_cast<float>(Screen::height() - 1))};
    dragFrame_ = 0;
    dragFrames_ = uniform(2, 60);
    busy_ = Busy::Dragging;
    ++counts_.drags;
}

void Monkey::step() {
    switch (busy_) {
        // The release comes one step after the press, at the same point, so the press is held
        // between two steps.
        case Busy::TapHeld:
            host_.pointerUp(from_);
            busy_ = Busy::Idle;
            wait_ = uniform(1, 15);
            return;
        case Busy::BackHeld:
            host_.backKey(false);
            busy_ = Busy::Idle;
            wait_ = uniform(1, 15);
            return;
        case Busy::Dragging: {
            // Counted before use, so the last step lands exactly on the end: with 2 drag frames
            // the first moves to halfway and the second releases at the end.
            ++dragFrame_;
            const float k = static_cast<float>(dragFrame_) / static_cast<float>(dragFrames_);
            const Vec2 at = from_ + (to_ - from_) * std::min(1.0f, k);
            if (dragFrame_ < dragFrames_) {
                host_.pointerMove(at);
            } else {
                host_.pointerUp(at);
                busy_ = Busy::Idle;
                wait_ = uniform(1, 15);
            }
            return;
        }
        case Busy::Idle:
            break;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // With the keyboard up, half of what a child does is typing.
    if (Input::textInputActive() && uniform(0, 1) == 0) {
        typeSomething();
        return;
    }
    // The shares add up in order: 0 to 57 taps, 58 to 87 drags, 88 to 91 presses back, 92 to 97
    // tilts, and the remaining 98 and 99 type.
    const int roll = uniform(0, 99);
    if (roll < kTapAtTarget + kTapAnywhere) {
        startTap();
    } else if (roll < kTapAtTarget + kTapAnywhere + kDrag) {
        startDrag();
    } else if (roll < kTapAtTarget + kTapAnywhere + kDrag + kBack) {
        host_.backKey(true);
        busy_ = Busy::BackHeld;
        ++counts_.backKeys;
    } else if (roll < kTapAtTarget + kTapAnywhere + kDrag + kBack + kTilt) {
        // Any way the phone may be held, now and then flat or upside down.
        host_.tilt({uniform(-1.0f, 1.0f), uniform(-1.0f, 1.0f), uniform(-1.0f, 1.0f)});
        ++counts_.tilts;
        wait_ = uniform(1, 15);
    } else {
        typeSomething();
    }
}

void Monkey::typeSomething() {
    std::string text;
    for (int i = uniform(1, 4); i > 0; --i)
        text += kTyped[uniform(0, static_cast<int>(std::size(kTyped)) - 1)];
    host_.typeText(text);
    ++counts_.texts;
    wait_ = uniform(1, 15);
}

std::string Monkey::summary() const {
    std::vector<std::pair<std::int64_t, std::string>> most;
    for (const auto& [name, count] : pressed_) most.emplace_back(count, name);
    // Highest count first, equal counts by name, so the order is fixed: B=3, A=3, C=5 prints as C,
    // A, B.
    std::sort(most.begin(), most.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::string text = "Monkey: " + std::to_string(counts_.taps) + " taps, " +
                       std::to_string(counts_.drags) + " drags, " +
                       std::to_string(counts_.backKeys) + " back keys, " +
                       std::to_string(counts_.tilts) + " tilts, " + std::to_string(counts_.texts) +
                       " texts, " + std::to_string(counts_.avoided) + " presses avoided; pressed:";
    for (const auto& [count, name] : most) text += " " + name + "=" + std::to_string(count);
    return text;
}

}  // namespace clay::app
