/*
 * Walks the interface once and lets each live graphic append its own triangles to the list. The
 * walk supplies a node's placement, clip and inherited opacity, which are bundled with the
 * graphic's final colour for populate. One pair of scratch buffers serves the whole walk.
 */
#include "platform/ui/draw_list_builder.h"

#include "platform/core/screen.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_parts.h"
#include "platform/ui/ui_walk.h"

namespace clay::ui {

void buildDrawList(Runtime& runtime, int windowWidth, int windowHeight, UiDrawList& list) {
    UiMesh scratch;
    std::vector<UiVertex> scratchVertices;
    const Vec2 screen{static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    walkInterface(
        runtime, screen,
        [&](const UiVisit& v) {
            // Leaves out this node's graphics only; the walk is told nothing by the return.
            if (v.alpha <= 0.0f) return;
            if (v.clip.enabled && (v.clip.width <= 0.0f || v.clip.height <= 0.0f)) return;
            for (Graphic* graphic : v.parts.graphics) {
                if (!graphic->isActiveAndEnabled() || graphic->isDestroying()) continue;
                Color color = graphic->color * graphic->tint();
                // A colour alpha of 0.8, a tint of 0.5 and a group alpha of 0.5 leave 0.2. The
                // graphic's own fields stay unchanged.
                color.a *= v.alpha;
                if (color.a <= 0.0f) continue;
                // A node without a RectTransform counts as pivoted at its centre.
                const Vec2 pivot = v.rect ? v.rect->pivot() : Vec2{0.5f};
                const GraphicDraw draw{list,
                                       v.world,
                                       v.localRect,
                                       pivot,
                                       color,
                                       v.clip,
                                       v.canvas.scaleFactor(),
                                       v.canvas.referencePixelsPerUnit(),
                                       scratch,
                                       scratchVertices};
                graphic->populate(draw);
            }
        },
        true);
}

void buildDrawList(Runtime& runtime, UiDrawList& list) {
    buildDrawList(runtime, Screen::width(), Screen::height(), list);
}

}  // namespace clay::ui
