// Canvas: the root of an interface drawn over the 3D frame in game pixels
// (a screen-space overlay). Its rectangle covers the screen (the game area,
// see core/screen.h): size = screen / scale factor, centred, with the
// object's scale at the scale factor, so children are laid out in "interface
// units" and world positions under the canvas are game pixels (origin
// bottom-left).
//
// The scale comes from a CanvasScaler on the same object (none: 1). With
// ScaleWithScreenSize the screen is compared with the reference resolution
// (1080 x 1920) and the width and height ratios are blended in log2 space by
// matchWidthOrHeight (0 = width, 1 = height, default 0.5), so a screen of
// twice the width and half the height keeps a scale of 1.
//
// Canvases are drawn in sortingOrder (ties in hierarchy order); higher ones
// lie over lower ones for hit tests too. A canvas under another canvas is an
// ordinary node of the outer one. A root canvas sets its own world position,
// rotation and scale, so objects above it do not move it.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/ui/layout_state.h"

namespace clay {
class Runtime;
}

namespace clay::ui {

class CanvasScaler : public Component, public LayoutWatched {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.0f;  // ConstantPixelSize only
    // Sprite pixels that make one interface unit at a sprite's own pixelsPerUnit.
    float referencePixelsPerUnit = 100.0f;

    float scaleFor(Vec2 screenPixels) const;
    Component* cloneInto(SceneObject& copy) const override;
    bool layoutInputsChanged(bool results) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Settings {
        ScaleMode mode = ScaleMode::ScaleWithScreenSize;
        Vec2 reference{0.0f};
        float match = 0.0f, scale = 0.0f, pixelsPerUnit = 0.0f;
        bool operator==(const Settings&) const = default;
    };
    Settings seen_;
};

class Canvas : public Component {
public:
    int sortingOrder = 0;

    // The scale of interface units to pixels as of the last refresh.
    float scaleFactor() const { return scaleFactor_; }
    float referencePixelsPerUnit() const;
    bool isRootCanvas() const;

    // Lays the canvas over a screen of this size (pixels); refresh() uses Screen.
    void refresh(Vec2 screenPixels);
    void refresh();

    // The enabled root canvases of `runtime` in drawing order (lowest first).
    static std::vector<Canvas*> rootCanvases(Runtime& runtime);

    Component* cloneInto(SceneObject& copy) const override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    float scaleFactor_ = 1.0f;
};

// rootCanvases, kept until the hierarchy or a sorting order changes (the walks use it;
// no allocation while nothing changes). Valid until the next call.
const std::vector<Canvas*>& sortedRootCanvases(Runtime& runtime);

// The outermost canvas above or on `object` (null when none).
Canvas* rootCanvasOf(const SceneObject& object);

}  // namespace clay::ui
