// EraserSwitch: the painting panel's eraser as a switch that shows what is
// chosen. The painter erases while its stamp is the wheel's eraser and, in
// colour mode, its tint is clear; the switch's frame shows exactly then, each
// frame, however the brush came to change (a colour or pattern tapped turns
// the eraser off).
//
// Toggle() turns the eraser on: the brush in use (tint and stamp) and the
// strip's marked button are kept, the eraser is taken and the strip marks
// none. Toggled again while erasing, it gives the kept brush back and marks
// its button again, when the strip still shows that button's element.
#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

class SceneObject;
class TouchControl;

class EraserSwitch : public Component {
public:
    Handle<TouchControl> pot;   // scene-set: the pot whose painter erases
    Handle<SceneObject> strip;  // scene-set: the colours' and patterns' strip
    Handle<SceneObject> frame;  // scene-set: the eraser's selection frame

    void Toggle();
    bool erasing() const;

protected:
    void lateUpdate() override;

private:
    Color keptTint{0.0f, 0.0f, 0.0f, 0.0f};
    Handle<Texture> keptStamp;
    int keptMark = -1;
    std::string keptMarkId;
};

}  // namespace clay
