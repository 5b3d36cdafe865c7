/*
 * Switches an object between authored looks and copies them when it is cloned. Cloning takes two
 * steps: cloneInto copies the handles unchanged, so they still name the original's targets, and
 * remapClonedReferences then passes them through the clone map.
 */
#include "platform/ui/animator.h"

#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace clay::ui {

// The state is stored first, so listeners reading state() see the new trigger. The first look with
// that name wins, and its onApplied runs before onTrigger. Sending the current state again applies
// its look again.
void Animator::setTrigger(const std::string& trigger) {
    state_ = trigger;
    for (auto& look : looks) {
        if (look.trigger != trigger) continue;
        if (look.localScale) transform().setLocalScale(*look.localScale);
        if (look.color)
            if (Graphic* g = look.graphic.get()) g->color = *look.color;
        if (look.sprite)
            if (Image* image = look.image.get()) image->sprite = *look.sprite;
        for (auto& [target, active] : look.setActive)
            if (SceneObject* o = target.get()) o->setActive(active);
        look.onApplied.invoke();
        break;
    }
    onTrigger.invoke(trigger);
}

// --- cloning ------------------------------------------------------------------------

// Each look's onApplied listeners stay with the original.
Component* Animator::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<Animator>();
    for (const AnimatorLook& look : looks) {
        AnimatorLook& l = made.looks.emplace_back();
        l.trigger = look.trigger;
        l.localScale = look.localScale;
        l.graphic = look.graphic;
        l.color = look.color;
        l.image = look.image;
        l.sprite = look.sprite;
        l.setActive = look.setActive;
    }
    // Copied directly, not through setTrigger, so cloning applies no look and fires no hook.
    made.state_ = state_;
    return &made;
}

void Animator::remapClonedReferences(const CloneMap& map) {
    for (AnimatorLook& look : looks) {
        look.graphic = map.remap(look.graphic);
        look.image = map.remap(look.image);
        for (auto& [target, active] : look.setActive) target = map.remap(target);
    }
}

}  // namespace clay::ui
