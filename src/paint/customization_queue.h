// One undo step of the painter: a snapshot of a paint layer as it was before
// a stroke or a stamp (type 0 pattern layer, type 1 colour layer) with that
// layer's cost estimate, or a change of part mesh (type 2) with the part to
// return to. The step owns its snapshot. `serial` is the painter's own
// bookkeeping: it tells an undo which step to remove once it has been applied.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/texture.h"

namespace clay {

struct CustomizationQueue {
    static constexpr int kPatternLayer = 0;
    static constexpr int kColorLayer = 1;
    static constexpr int kPartChange = 2;

    int type = kPatternLayer;
    std::unique_ptr<Texture> texture;
    float estimatedCost = 0.0f;
    int meshId = 0;
    std::uint64_t serial = 0;
};

}  // namespace clay
