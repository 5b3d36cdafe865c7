#include "content/glaze_colors.h"

#include "content/palette.h"

namespace clay::content {

std::vector<GlazeColor> makeColors() {
    // Stoneware glazes as they come out of the kiln: pale celadons and shino, iron
    // browns and reds, copper greens, cobalt blues, and the studio's own terracotta.
    return {
        {"shino white", rgb(0xEFE6D6)}, {"celadon", rgb(0x9DBFA4)},
        {"jade", rgb(0x5E9A7E)},        {"turquoise", rgb(0x3F9C9C)},
        {"cobalt", rgb(0x2E4C94)},      {"chun blue", rgb(0x8C93C4)},
        {"slate", rgb(0x56677A)},       {"tenmoku", rgb(0x3B2A22)},
        {"iron rust", rgb(0x9C4A28)},   {"oxblood", rgb(0x8A2630)},
        {"rose", rgb(0xD68E88)},        {"terracotta", palette::terracotta},
        {"honey amber", rgb(0xC8902E)}, {"saffron", rgb(0xE3B440)},
        {"olive ash", rgb(0x878A52)},   {"charcoal matte", palette::charcoal},
    };
}

}  // namespace clay::content
