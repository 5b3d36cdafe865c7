// The perspective camera. It looks along its object's forward (+Z) with its
// up as the picture's up; the world is left-handed, so +X is to the right of
// the picture. A camera draws the whole screen (the game area of the frame,
// see core/screen.h, so its aspect is the portrait design's): cleared to its
// background colour (or only its depth, or nothing), then the scene. Cameras draw in
// ascending depth, so a camera of greater depth draws over one of less.
//
// Screen points are game pixels with the origin at the bottom-left of the
// game area (see screen.h); a point's x and y may hold fractions, and
// (0.5, 0.5) is the centre of the bottom-left pixel.
//
// afterDraw runs each time this camera has drawn its part of a frame, before
// the interface is drawn over it and before later cameras draw; readPixels()
// within it gives the camera's picture without the interface.
#pragma once

#include "platform/core/color.h"
#include "platform/core/hook.h"
#include "platform/core/image.h"
#include "platform/core/math.h"
#include "platform/render/ray.h"
#include "platform/render/render_component.h"

namespace clay {

class Photograph;

enum class CameraClear { SolidColor, DepthOnly, Nothing };

class Camera : public RenderComponent {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClear clearFlags = CameraClear::SolidColor;
    float depth = 0.0f;
    Hook<> afterDraw;

    RenderKind renderKind() const override { return RenderKind::Camera; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // World to view: +Z ahead of the camera, +Y up, +X right.
    Mat4 viewMatrix() const;
    // View to clip space for OpenGL (depth -1 at near, +1 at far).
    Mat4 projectionMatrix() const;

    // The ray from the near plane through a screen point, direction normalised.
    Ray ScreenPointToRay(Vec2 pixels) const;
    // x, y: screen pixels; z: distance ahead of the camera along its forward, in world units.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The world point at screen (x, y) and z world units ahead of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;

    // A rectangle of the picture drawn so far (game pixels, origin bottom-left),
    // 8-bit RGB with rows top to bottom; parts outside the game area are black. Read from the
    // current renderer, so call it from afterDraw or after a frame is drawn.
    Image readPixels(int x, int y, int width, int height) const;
    // The same rectangle as a photograph (photograph.h): read into the current
    // renderer's photograph and encoded as JPEG at `quality`. It stays the
    // renderer's, and holds this picture until the next one is taken.
    const Photograph& takePhotograph(int x, int y, int width, int height, int quality) const;
};

}  // namespace clay
