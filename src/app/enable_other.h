// Shows another object every time its own object is switched on.
#pragma once

#include "platform/runtime/component.h"

namespace clay {

class SceneObject;

class EnableOther : public Component {
public:
    SceneObject* toEnable = nullptr;  // scene-set; lives as long as the scene

protected:
    void onEnable() override;
};

}  // namespace clay
