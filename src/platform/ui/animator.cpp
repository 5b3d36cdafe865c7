#include "platform/ui/animator.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace clay::ui {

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

}  // namespace clay::ui
