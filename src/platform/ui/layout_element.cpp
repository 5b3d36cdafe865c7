#include "platform/ui/layout_element.h"

#include <algorithm>

#include "platform/runtime/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace clay::ui {
namespace {
const LayoutElement* elementOf(const SceneObject& o) {
    for (const LayoutElement* e : o.getComponents<LayoutElement>())
        if (e->enabled()) return e;
    return nullptr;
}

const LayoutGroup* groupOf(const SceneObject& o) {
    for (const LayoutGroup* g : o.getComponents<LayoutGroup>())
        if (g->enabled()) return g;
    return nullptr;
}

float graphicSize(const SceneObject& o, int axis, bool preferred) {
    float best = -1.0f;
    for (const Graphic* g : o.getComponents<Graphic>()) {
        if (!g->enabled()) continue;
        best = std::max(best, preferred ? g->layoutPreferredSize(axis) : g->layoutMinSize(axis));
    }
    return best;
}
}  // namespace

float layoutMinSize(const SceneObject& object, int axis) {
    if (const auto* e = elementOf(object)) {
        const float v = axis == 0 ? e->minWidth : e->minHeight;
        if (v >= 0.0f) return v;
    }
    if (const auto* g = groupOf(object)) return g->minSize(axis);
    return std::max(0.0f, graphicSize(object, axis, false));
}

float layoutPreferredSize(const SceneObject& object, int axis) {
    const float min = layoutMinSize(object, axis);
    if (const auto* e = elementOf(object)) {
        const float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (v >= 0.0f) return std::max(min, v);
    }
    if (const auto* g = groupOf(object)) return std::max(min, g->preferredSize(axis));
    return std::max(min, graphicSize(object, axis, true));
}

float layoutFlexibleSize(const SceneObject& object, int axis) {
    if (const auto* e = elementOf(object)) {
        const float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0.0f) return v;
    }
    if (const auto* g = groupOf(object)) return g->flexibleSize(axis);
    return 0.0f;
}

bool takesPartInLayout(const SceneObject& object) {
    if (!object.activeSelf() || object.isDestroying() || !object.getComponent<RectTransform>()) return false;
    const auto* e = elementOf(object);
    return !(e && e->ignoreLayout);
}

}  // namespace clay::ui
