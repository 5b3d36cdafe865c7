/*
 * Sorts the components of one object into typed lists and keeps them between walks. The cache
 * takes the cheap way out first: an unmoved hierarchy version, then an equal component list, and
 * only then a new sort.
 */
#include "platform/ui/ui_parts.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"

namespace clay::ui {

// The casts are tried in order and the first match wins, so a component enters one list at most.
// Old entries are dropped first.
void UiParts::collect(const SceneObject& object) {
    *this = UiParts{};
    for (const auto& c : object.components()) {
        Component* component = c.get();
        if (auto* g = dynamic_cast<Graphic*>(component))
            graphics.push_back(g);
        else if (auto* l = dynamic_cast<LayoutGroup*>(component))
            layoutGroups.push_back(l);
        else if (auto* f = dynamic_cast<ContentSizeFitter*>(component))
            fitters.push_back(f);
        else if (auto* cg = dynamic_cast<CanvasGroup*>(component))
            groups.push_back(cg);
        else if (auto* m = dynamic_cast<RectMask2D*>(component))
            masks.push_back(m);
        else if (auto* e = dynamic_cast<LayoutElement*>(component))
            layoutElements.push_back(e);
    }
}

const UiParts& UiPartsCache::get(const SceneObject& object) {
    if (valid_ && seenVersion_ == SceneObject::hierarchyVersion()) return parts_;
    seenVersion_ = SceneObject::hierarchyVersion();
    const auto& components = object.components();
    bool same = valid_ && seen_.size() == components.size();
    // Compared place by place, so a changed order collects again too; the lists keep component
    // order, which users that take the first enabled entry rely on.
    for (size_t i = 0; same && i < components.size(); ++i)
        same = seen_[i] == Handle<Component>(components[i].get());
    if (!same) {
        seen_.clear();
        for (const auto& c : components) seen_.emplace_back(c.get());
        parts_.collect(object);
        valid_ = true;
    }
    return parts_;
}

}  // namespace clay::ui
