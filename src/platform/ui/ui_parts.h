// The interface components of one object, sorted by kind. The walk needs
// them for every object every time; finding them by dynamic_cast each time
// is most of a walk's cost, so a RectTransform keeps them and looks again
// only when its object's component list changes. Entries may be disabled or
// being destroyed: users check before use.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/trackable.h"

namespace clay {
class Component;
class SceneObject;
}  // namespace clay

namespace clay::ui {

class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask2D;

struct UiParts {
    std::vector<Graphic*> graphics;
    std::vector<LayoutGroup*> layoutGroups;
    std::vector<ContentSizeFitter*> fitters;
    std::vector<CanvasGroup*> groups;
    std::vector<RectMask2D*> masks;
    std::vector<LayoutElement*> layoutElements;

    // Sorts `object`'s components into the lists.
    void collect(const SceneObject& object);
};

// A UiParts that is collected again only when the object's components change. While the
// hierarchy's change count stands still, no component came or went, so it is not even compared.
class UiPartsCache {
public:
    const UiParts& get(const SceneObject& object);

private:
    std::vector<Handle<Component>> seen_;
    UiParts parts_;
    std::uint64_t seenVersion_ = 0;
    bool valid_ = false;
};

}  // namespace clay::ui
