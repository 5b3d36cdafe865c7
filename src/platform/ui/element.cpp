/*
 * Helpers that build interface objects in code. Both the placed and the stretched form start from
 * the plain createElement, then replace the layout of the RectTransform it added, which is why
 * they use that component without a null check.
 */
#include "platform/ui/element.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace clay::ui {

SceneObject& createElement(Runtime& runtime, std::string name, SceneObject* parent) {
    SceneObject& object = runtime.createObject(std::move(name), parent);
    object.addComponent<RectTransform>();
    return object;
}

SceneObject& createElement(Runtime& runtime, std::string name, SceneObject* parent,
                           Vec2 anchoredPosition, Vec2 size, Vec2 anchor) {
    SceneObject& object = createElement(runtime, std::move(name), parent);
    RectLayout layout;
    // One value sets both anchors and the pivot: {1, 1} pins the element's top-right corner to the
    // parent's. With the two anchors equal, sizeDelta is the full size.
    layout.anchorMin = layout.anchorMax = layout.pivot = anchor;
    layout.anchoredPosition = anchoredPosition;
    layout.sizeDelta = size;
    object.getComponent<RectTransform>()->setLayout(layout);
    return object;
}

SceneObject& createStretched(Runtime& runtime, std::string name, SceneObject* parent) {
    SceneObject& object = createElement(runtime, std::move(name), parent);
    RectLayout layout;
    layout.anchorMin = Vec2{0.0f};
    layout.anchorMax = Vec2{1.0f};
    // The anchors already span the parent, so zero means no difference from its size.
    layout.sizeDelta = Vec2{0.0f};
    object.getComponent<RectTransform>()->setLayout(layout);
    return object;
}

Canvas& createCanvas(Runtime& runtime, std::string name, int sortingOrder) {
    SceneObject& object = runtime.createObject(std::move(name));
    object.addComponent<RectTransform>();
    // Added before the Canvas so that its refresh finds the scaler.
    object.addComponent<CanvasScaler>();
    Canvas& canvas = object.addComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    // Makes the layout and scaleFactor() current before the caller adds children.
    canvas.refresh();
    return canvas;
}

// Adds the component when it is missing, so the call can change the object.
RectTransform& rectOf(SceneObject& object) {
    if (auto* r = object.getComponent<RectTransform>()) return *r;
    return object.addComponent<RectTransform>();
}

}  // namespace clay::ui
