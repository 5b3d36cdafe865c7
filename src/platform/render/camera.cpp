/*
 * Turns world points into screen pixels and back for a perspective view, and reads the drawn
 * picture from the current renderer. World to screen goes through the view and projection
 * matrices; the way back uses the field of view and aspect directly, and a ray is built from two
 * such points. No matrix is cached, so a changed field or transform shows in the next call.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/photograph.h"
#include "platform/render/renderer.h"
#include "platform/runtime/transform.h"

namespace clay {

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

// A height of 0 counts as 1, so the division stays finite; 720 x 1280 gives 0.5625.
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

Mat4 Camera::viewMatrix() const {
    // Scale on the camera's object does not stretch the picture.
    const Transform& t = transform();
    // For a unit quaternion the conjugate is the inverse. The translation applies first: with an
    // unturned camera at (0, 0, -10), the world origin lands at view (0, 0, 10).
    const Mat4 rotation = glm::mat4_cast(glm::conjugate(t.rotation()));
    return glm::translate(rotation, -t.position());
}

Mat4 Camera::projectionMatrix() const {
    const float nearPlane = std::max(1e-4f, nearClipPlane);
    // Keeps far beyond near, since equal planes would divide by zero in the projection: near 0.3
    // and far 0.1 give far 0.3003.
    const float farPlane = std::max(nearPlane * 1.001f, farClipPlane);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
    const Vec3 nearPoint = ScreenToWorldPoint(Vec3(pixels, nearClipPlane));
    const Vec3 farPoint = ScreenToWorldPoint(Vec3(pixels, nearClipPlane + 1.0f));
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec4 view = viewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = projectionMatrix() * view;
    // Points behind the camera mirror through the centre, as a projection does.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const Vec2 ndc(clip.x / w, clip.y / w);
    // z is the view depth, not the clip depth, so the result can go back into ScreenToWorldPoint.
    return {(ndc.x + 1.0f) * 0.5f * pixelWidth(), (ndc.y + 1.0f) * 0.5f * pixelHeight(), view.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    // A view-space point at depth z lies on the frustum's cross-section at that depth.
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float ndcX = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    // With a 90 degree field of view, aspect 1 and depth 10, an ndcX of 0.5 gives view x 5.
    const Vec3 view(ndcX * tanHalf * aspect() * screen.z, ndcY * tanHalf * screen.z, screen.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Image Camera::readPixels(int x, int y, int width, int height) const {
    Renderer* renderer = Renderer::current();
    if (!renderer) {
        log::warning("Camera '" + name() + "': no renderer to read the frame from");
        return Image(std::max(0, width), std::max(0, height), 3);
    }
    return renderer->readPixels(x, y, width, height);
}

const Photograph& Camera::takePhotograph(int x, int y, int width, int height, int quality) const {
    if (Renderer* renderer = Renderer::current()) {
        Photograph& photograph = renderer->photograph();
        photograph.take(*renderer, x, y, width, height, quality);
        return photograph;
    }
    log::warning("Camera '" + name() + "': no renderer to take the photograph from");
    // Black, as readPixels gives without a renderer.
    static Photograph black;
    const std::vector<std::uint8_t> none(
        static_cast<size_t>(std::max(0, width)) * std::max(0, height) * 4, 0);
    // This static photograph is shared by all cameras, so another call without a renderer replaces
    // the picture an earlier reference shows.
    black.takeRows(none.data(), width, height, quality);
    return black;
}

}  // namespace clay
