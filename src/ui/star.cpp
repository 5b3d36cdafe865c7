/*
 * Switches a star's lit picture on and off and copies the star with its number; the copied picture
 * handle is the original's until it is remapped.
 */
#include "ui/star.h"

#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"

namespace clay {

void Star::Highlight(bool on) {
    if (SceneObject* lit = _highlighted.get()) lit->setActive(on);
}

Component* Star::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<Star>();
    made._highlighted = _highlighted;
    made._id = _id;
    return &made;
}

void Star::remapClonedReferences(const CloneMap& map) {
    _highlighted = map.remap(_highlighted);
}

}  // namespace clay
