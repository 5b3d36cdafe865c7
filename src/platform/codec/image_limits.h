// The largest picture a decoder accepts. Decoders check the declared size
// against these limits before they allocate anything for the pixels.
#pragma once

namespace clay {

struct ImageLimits {
    int maxWidth = 4096;
    int maxHeight = 4096;
};

}  // namespace clay
