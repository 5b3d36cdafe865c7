/*
 * Maintains a short sorted list of separate vertex ranges. Each insertion goes through three steps
 * in order: place by begin, join neighbours, then close one gap if the list is over its limit.
 */
#include "platform/render/vertex_ranges.h"

#include <algorithm>

namespace clay {

void VertexRanges::add(std::uint32_t begin, std::uint32_t end) {
    if (begin >= end) return;
    // Insert in order of begin, then join what overlaps or touches.
    int at = 0;
    while (at < count_ && ranges_[static_cast<std::size_t>(at)].begin < begin) ++at;
    // Shifts from the top down so nothing is overwritten; the array's one spare slot takes the
    // extra range.
    for (int i = count_; i > at; --i)
        ranges_[static_cast<std::size_t>(i)] = ranges_[static_cast<std::size_t>(i - 1)];
    ranges_[static_cast<std::size_t>(at)] = VertexRange{begin, end};
    ++count_;
    int kept = 0;
    for (int i = 1; i < count_; ++i) {
        VertexRange& last = ranges_[static_cast<std::size_t>(kept)];
        const VertexRange next = ranges_[static_cast<std::size_t>(i)];
        // Using <= also joins touching ranges: [0, 3) and [3, 5) become [0, 5).
        if (next.begin <= last.end)
            last.end = std::max(last.end, next.end);
        else
            ranges_[static_cast<std::size_t>(++kept)] = next;
    }
    count_ = kept + 1;
    if (count_ <= kMax) return;
    // One too many: close the smallest gap.
    int closest = 0;
    for (int i = 1; i + 1 < count_; ++i) {
        const auto gap = [&](int k) {
            return ranges_[static_cast<std::size_t>(k + 1)].begin -
                   ranges_[static_cast<std::size_t>(k)].end;
        };
        // With [0, 1), [10, 11), [13, 14), [30, 31) and [50, 51) the gaps are 9, 2, 16 and 19, so
        // the second and third become [10, 14).
        if (gap(i) < gap(closest)) closest = i;
    }
    ranges_[static_cast<std::size_t>(closest)].end =
        ranges_[static_cast<std::size_t>(closest + 1)].end;
    for (int i = closest + 1; i + 1 < count_; ++i)
        ranges_[static_cast<std::size_t>(i)] = ranges_[static_cast<std::size_t>(i + 1)];
    --count_;
}

void VertexRanges::add(const VertexRanges& other) {
    // Adding to itself would alter the array during the loop.
    if (&other == this) return;
    for (const VertexRange& r : other) add(r.begin, r.end);
}

std::uint32_t VertexRanges::covered() const {
    std::uint32_t sum = 0;
    for (const VertexRange& r : *this) sum += r.end - r.begin;
    return sum;
}

}  // namespace clay
