#include "ui/right_to_left_mirror.h"

#include <utility>

#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/localization_manager.h"

namespace clay {

void RightToLeftMirror::LocalizeText() {
    const LocalizationManager* manager = LocalizationManager::instance;
    const bool wanted = manager && manager->IsRightToLeft();
    // A repeated call for the same direction must stop here, since another flip would undo the
    // first.
    if (wanted == mirrored_) return;
    flip();
    mirrored_ = wanted;
}

void RightToLeftMirror::flip() {
    for (const Handle<SceneObject>& h : flipped)
        if (SceneObject* o = h.get()) {
            Vec3 scale = o->transform().localScale();
            scale.x = -scale.x;
            o->transform().setLocalScale(scale);
        }
    // A layout group places the children itself on every pass: a row is told to line them
    // up from the other end instead.
    if (auto* row = getComponent<ui::HorizontalLayoutGroup>()) {
        row->reverseArrangement = !row->reverseArrangement;
        row->childAlignment = ui::mirrored(row->childAlignment);
        return;
    }
    // A grid starts from the other top corner, its padding and alignment mirrored.
    if (auto* grid = getComponent<ui::GridLayoutGroup>()) {
        using Corner = ui::GridLayoutGroup::Corner;
        const int corner = static_cast<int>(grid->startCorner);
        grid->startCorner = static_cast<Corner>(corner - corner % 2 + (1 - corner % 2));
        std::swap(grid->padding.left, grid->padding.right);
        grid->childAlignment = ui::mirrored(grid->childAlignment);
        return;
    }
    if (getComponent<ui::LayoutGroup>()) return;
    for (int i = 0; i < object().childCount(); ++i) {
        SceneObject& child = *object().child(i);
        if (auto* rect = child.getComponent<ui::RectTransform>()) rect->mirrorHorizontally();
        if (auto* text = child.getComponent<ui::Text>())
            text->alignment = ui::mirrored(text->alignment);
    }
}

void RightToLeftMirror::place(SceneObject& child, Vec2 at) {
    auto* rect = child.getComponent<ui::RectTransform>();
    if (!rect) return;
    const SceneObject* parent = child.parent();
    const auto* row = parent ? parent->getComponent<RightToLeftMirror>() : nullptr;
    if (row && row->mirrored()) at.x = -at.x;
    rect->setAnchoredPosition(at);
}

Component* RightToLeftMirror::cloneInto(SceneObject& copy) const {
    // The copy of a mirrored row is mirrored too: it takes the flag with the children's places.
    auto& made = copy.addComponent<RightToLeftMirror>();
    made.mirrored_ = mirrored_;
    made.flipped = flipped;
    return &made;
}

void RightToLeftMirror::remapClonedReferences(const CloneMap& map) {
    for (Handle<SceneObject>& h : flipped) h = map.remap(h);
}

}  // namespace clay
