// The editor screen's controller. Here: marking one element button of a strip.
#pragma once

#include "platform/runtime/component.h"

namespace clay {

class SceneObject;

class UIEditPottery : public Component {
public:
    // For every child j of `holder`, its ElementButton shows its frame exactly
    // when j == index (an index outside the children marks none).
    static void HighLightSelectedButton(SceneObject* holder, int index);
};

}  // namespace clay
