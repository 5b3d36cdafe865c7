/*
 * Shared builders that give the sandbox's labels and panels one look. Both return the component
 * they add, so callers can change colour, alignment or pointer handling afterwards.
 */
#include "scenes/sandbox/sandbox_widgets.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/sandbox/sandbox_pictures.h"

namespace clay::scenes {

ui::Text& sandboxLabel(Runtime& rt, SceneObject& parent, const std::string& name,
                       const std::string& words, Vec2 at, Vec2 size, int fontSize) {
    auto& o = ui::createElement(rt, name, &parent, at, size);
    auto& text = o.addComponent<ui::Text>();
    text.text = words;
    text.fontSize = fontSize;
    text.alignment = ui::TextAnchor::MiddleCenter;
    text.color = Color{0.15f, 0.12f, 0.1f, 1};
    return text;
}

// Adds the image to an object that already exists, so position and size stay the caller's
// business.
ui::Image& sandboxPanel(SceneObject& object, SandboxPictures& pictures, Color tint) {
    auto& image = object.addComponent<ui::Image>();
    image.sprite = Sprite::whole(*pictures.panel);
    // The border equals the panel picture's corner radius of 16 pixels, so nine-slicing stretches
    // the straight parts and leaves the round corners undistorted.
    image.sprite.border = Vec4(16.0f);
    image.type = ui::Image::Type::Sliced;
    image.color = tint;
    return image;
}

}  // namespace clay::scenes
