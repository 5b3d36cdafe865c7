#include "platform/core/keyed_curve.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace clay {

KeyedCurve::KeyedCurve(std::vector<Keyframe> keys) {
    setKeys(std::move(keys));
}

namespace {
// A key must have a time to be ordered by.
bool timeless(const Keyframe& key) {
    if (!std::isnan(key.time)) return false;
    log::warning("A curve key at a time that is not a number was left out");
    return true;
}
}  // namespace

void KeyedCurve::setKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    putInOrder();
}

void KeyedCurve::copyKeys(const std::vector<Keyframe>& keys) {
    keys_.assign(keys.begin(), keys.end());
    putInOrder();
}

void KeyedCurve::putInOrder() {
    std::erase_if(keys_, timeless);
    const auto earlier = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
    // Keys handed back after an edit are mostly in order already; sorting them
    // would take a buffer.
    if (!std::is_sorted(keys_.begin(), keys_.end(), earlier))
        std::stable_sort(keys_.begin(), keys_.end(), earlier);
}

int KeyedCurve::addKey(const Keyframe& key) {
    if (timeless(key)) return -1;
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

int KeyedCurve::addKey(float time, float value) {
    return addKey(Keyframe{time, value, 0.0f, 0.0f});
}

void KeyedCurve::removeKey(int index) {
    if (index < 0 || index >= keyCount()) return;
    keys_.erase(keys_.begin() + index);
}

int KeyedCurve::moveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= keyCount() || timeless(key)) return -1;
    // The old key goes first, or addKey would refuse a replacement that keeps the same time.
    keys_.erase(keys_.begin() + index);
    const int placed = addKey(key);
    return placed;
}

float KeyedCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // A time that is no number reads like one before the first key.
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // First key whose time is after `time`; its predecessor starts the segment.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    // The end checks above leave a time strictly between the first and last key, so right is
    // neither begin() nor end().
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    const float gap = k1.time - k0.time;
    if (gap <= 0.0f) return k1.value;
    // Must precede the blend, where an infinite tangent times a zero weight would give NaN.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;

    // With keys (0, 0) and (2, 10), flat tangents and time 0.5, s is 0.25, h01 is 0.15625 and the
    // result 1.5625.
    const float s = (time - k0.time) / gap;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * k0.outTangent * gap + h01 * k1.value + h11 * k1.inTangent * gap;
}

}  // namespace clay
