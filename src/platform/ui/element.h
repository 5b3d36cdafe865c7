// Making interface objects in code (scene builders and tests): an object
// with a RectTransform, optionally with its anchors and size, and a root
// canvas with a CanvasScaler at the 1080 x 1920 reference.
#pragma once

#include <string>

#include "platform/runtime/runtime.h"
#include "platform/ui/rect_math.h"

namespace clay::ui {

class Canvas;
class RectTransform;

// A new object under `parent` with a RectTransform.
SceneObject& createElement(Runtime& runtime, std::string name, SceneObject* parent);
// The same, anchored and sized: anchorMin = anchorMax = pivot = `anchor`
// unless stretch is asked (anchors 0..1, sizeDelta then being the inset sum).
SceneObject& createElement(Runtime& runtime, std::string name, SceneObject* parent,
                           Vec2 anchoredPosition, Vec2 size, Vec2 anchor = Vec2{0.5f});
// An object stretched over its parent's whole rectangle.
SceneObject& createStretched(Runtime& runtime, std::string name, SceneObject* parent);
// A root object with a Canvas and a CanvasScaler (scale with the screen, match 0.5).
Canvas& createCanvas(Runtime& runtime, std::string name, int sortingOrder = 0);

RectTransform& rectOf(SceneObject& object);

}  // namespace clay::ui
