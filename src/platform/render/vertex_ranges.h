// A few ranges of vertex indices, [begin, end) each: what a change of a mesh
// touched. It holds at most kMax ranges, kept sorted and apart; a range that
// would make one more is merged with its nearest neighbour, so the set only
// ever grows to cover more, never less. Fixed size: adding never allocates.
#pragma once

#include <array>
#include <cstdint>

namespace clay {

struct VertexRange {
    std::uint32_t begin = 0, end = 0;
};

class VertexRanges {
public:
    static constexpr int kMax = 4;

    // An empty range adds nothing; overlapping and touching ranges join.
    void add(std::uint32_t begin, std::uint32_t end);
    void add(const VertexRanges& other);
    void clear() { count_ = 0; }

    bool empty() const { return count_ == 0; }
    int size() const { return count_; }
    const VertexRange& operator[](int i) const { return ranges_[static_cast<std::size_t>(i)]; }
    const VertexRange* begin() const { return ranges_.data(); }
    const VertexRange* end() const { return ranges_.data() + count_; }
    // How many vertices the ranges cover.
    std::uint32_t covered() const;

private:
    std::array<VertexRange, kMax + 1> ranges_{};
    int count_ = 0;
};

}  // namespace clay
