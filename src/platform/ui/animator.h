// Animator: a small stand-in for an animation controller. It holds authored
// looks, each named by the trigger that selects it ("Normal", "Pressed",
// ...); setTrigger applies the look at once: a local scale, a colour for a
// graphic, a sprite for an image, objects to show or hide, and a hook for
// anything else. A trigger with no look is remembered as the state and
// changes nothing. Selectables with the Animation transition send their
// state names ("Normal", "Highlighted", "Pressed", "Selected", "Disabled").
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/hook.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace clay::ui {

class Graphic;
class Image;

struct AnimatorLook {
    std::string trigger;
    std::optional<Vec3> localScale;  // of the animator's own object
    Handle<Graphic> graphic;         // gets `color` when both are set
    std::optional<Color> color;
    Handle<Image> image;  // gets `sprite` when both are set
    std::optional<Sprite> sprite;
    std::vector<std::pair<Handle<SceneObject>, bool>> setActive;
    Hook<> onApplied;
};

class Animator : public Component {
public:
    std::vector<AnimatorLook> looks;

    void setTrigger(const std::string& trigger);
    const std::string& state() const { return state_; }
    Hook<const std::string&> onTrigger;

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

private:
    std::string state_;
};

}  // namespace clay::ui
