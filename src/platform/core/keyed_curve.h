// A keyed curve: keys (time, value, in-tangent, out-tangent) kept ordered by
// time, evaluated by cubic Hermite interpolation between neighbouring keys with
// the tangents scaled by the key gap. Outside the keys the first or last value
// holds (a time that is not a number reads the first); an empty curve reads 0, a
// single key reads its value. Keys at a time that is not a number are left out
// with a warning (setKeys) or refused (addKey, moveKey: -1, the curve unchanged). A key with an
// infinite tangent makes its segment a step (the left key's value).
// Curves the game shares between holders are held by std::shared_ptr.
#pragma once

#include <cstddef>
#include <vector>

namespace clay {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

class KeyedCurve {
public:
    KeyedCurve() = default;
    explicit KeyedCurve(std::vector<Keyframe> keys);

    // The keys in time order; to change them, copy, edit and hand them back with setKeys.
    const std::vector<Keyframe>& keys() const { return keys_; }
    void setKeys(std::vector<Keyframe> keys);
    // The same from keys the caller keeps (copied into the room this curve has).
    void copyKeys(const std::vector<Keyframe>& keys);

    // Inserts in time order; returns the index, or -1 when a key already has this time
    // (or the time is not a number).
    int addKey(const Keyframe& key);
    int addKey(float time, float value);
    void removeKey(int index);
    // Replaces key `index` (its time may move it); returns its new index, -1 when out of range.
    int moveKey(int index, const Keyframe& key);

    int keyCount() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }
    // The time of the last key (0 when empty).
    float length() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    float evaluate(float time) const;

private:
    void putInOrder();
    std::vector<Keyframe> keys_;
};

}  // namespace clay
