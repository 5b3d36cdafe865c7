/*
 * Answers what an object asks of a layout along one axis by trying sources in turn: the first
 * enabled LayoutElement with a value of 0 or more, then the first enabled layout group, then, for
 * minimum and preferred sizes, the largest enabled graphic. The watched components remember the
 * inputs they last saw; layoutInputsChanged compares against them and marks the object's
 * RectTransform when something differs. Enabling a component marks it too, since the answer may
 * change without any field changing.
 */
#include "platform/ui/layout_element.h"

#include <algorithm>

#include "platform/runtime/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace clay::ui {
namespace {
// The parts of an object: cached on its RectTransform, else collected now.
struct PartsOf {
    explicit PartsOf(const SceneObject& o) {
        if (const auto* r = o.getComponent<RectTransform>()) {
            parts = &r->parts();
        } else {
            own.collect(o);
            parts = &own;
        }
    }
    // parts may point at this object's own member, so a copy would keep pointing into the object
    // it was made from.
    PartsOf(const PartsOf&) = delete;
    PartsOf& operator=(const PartsOf&) = delete;
    UiParts own;
    const UiParts* parts = nullptr;
};

template <class T>
const T* firstEnabled(const std::vector<T*>& list) {
    // A disabled component, or one being destroyed, is passed over, so a second one of the same
    // type can take effect.
    for (const T* t : list)
        if (t->enabled() && !t->isDestroying()) return t;
    return nullptr;
}

const LayoutElement* elementOf(const SceneObject& o) {
    return firstEnabled(PartsOf(o).parts->layoutElements);
}

const LayoutGroup* groupOf(const SceneObject& o) {
    return firstEnabled(PartsOf(o).parts->layoutGroups);
}

float graphicSize(const SceneObject& o, int axis, bool preferred) {
    // -1 stands for no enabled graphic; the callers take the maximum with 0 or with the minimum
    // size, so it does not reach a layout.
    float best = -1.0f;
    const PartsOf p(o);
    for (const Graphic* g : p.parts->graphics) {
        if (!g->enabled() || g->isDestroying()) continue;
        best = std::max(best, preferred ? g->layoutPreferredSize(axis) : g->layoutMinSize(axis));
    }
    return best;
}
}  // namespace

float layoutMinSize(const SceneObject& object, int axis) {
    if (const auto* e = elementOf(object)) {
        const float v = axis == 0 ? e->minWidth : e->minHeight;
        // 0 is a real override and ends the search here; the default of -1 passes the question on
        // to the group or the graphics.
        if (v >= 0.0f) return v;
    }
    if (const auto* g = groupOf(object)) return g->minSize(axis);
    return std::max(0.0f, graphicSize(object, axis, false));
}

float layoutPreferredSize(const SceneObject& object, int axis) {
    const float min = layoutMinSize(object, axis);
    if (const auto* e = elementOf(object)) {
        const float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        // The minimum wins over a smaller preferred size: with a minimum of 80, a preferredWidth
        // of 50 gives 80.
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

RectTransform* layoutRect(const SceneObject& object) {
    if (!object.activeSelf() || object.isDestroying()) return nullptr;
    auto* rect = object.getComponent<RectTransform>();
    if (!rect) return nullptr;
    const auto* e = firstEnabled(rect->parts().layoutElements);
    return e && e->ignoreLayout ? nullptr : rect;
}

// --- watching for changes -------------------------------------------------------------

namespace {
void markOwner(const Component& c) {
    if (auto* rect = c.getComponent<RectTransform>()) rect->markNeedsLayout();
}
}  // namespace

bool LayoutElement::layoutInputsChanged(bool) {
    const Settings now{
        ignoreLayout,
        {minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight}};
    // seen_ starts with zeros while the fields start at -1, so the first check of an untouched
    // element reports a change.
    if (now == seen_) return false;
    seen_ = now;
    markOwner(*this);
    return true;
}

void LayoutElement::onEnable() {
    startWatching();
    markOwner(*this);
}
void LayoutElement::onDisable() {
    stopWatching();
    // The overrides stop counting once the element is off, so layout is due again though no field
    // changed.
    markOwner(*this);
}
void LayoutElement::onDestroy() {
    stopWatching();
}

bool ContentSizeFitter::layoutInputsChanged(bool results) {
    const FitMode modes[2] = {horizontalFit, verticalFit};
    bool changed = false;
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] != seenModes_[axis]) {
            seenModes_[axis] = modes[axis];
            changed = true;
        }
        // Sizes are measured only with results set and only on fitted axes. The loop has no early
        // exit, so one call brings both axes up to date; a preferred width going from 120 to 140
        // is stored and reported once.
        if (!results || modes[axis] == FitMode::Unconstrained) continue;
        const float size = modes[axis] == FitMode::MinSize ? layoutMinSize(object(), axis)
                                                           : layoutPreferredSize(object(), axis);
        if (size != seenSizes_[axis]) {
            seenSizes_[axis] = size;
            changed = true;
        }
    }
    if (changed) markOwner(*this);
    return changed;
}

void ContentSizeFitter::onEnable() {
    startWatching();
    markOwner(*this);
}
void ContentSizeFitter::onDisable() {
    stopWatching();
}
void ContentSizeFitter::onDestroy() {
    stopWatching();
}

// --- cloning ------------------------------------------------------------------------

Component* LayoutElement::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<LayoutElement>();
    made.ignoreLayout = ignoreLayout;
    made.minWidth = minWidth;
    made.minHeight = minHeight;
    made.preferredWidth = preferredWidth;
    made.preferredHeight = preferredHeight;
    made.flexibleWidth = flexibleWidth;
    made.flexibleHeight = flexibleHeight;
    return &made;
}

Component* ContentSizeFitter::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<ContentSizeFitter>();
    made.horizontalFit = horizontalFit;
    made.verticalFit = verticalFit;
    return &made;
}

}  // namespace clay::ui
