// Materials: which shader draws a surface, a colour, named textures (each
// with a scale and an offset applied to the UVs as uv * scale + offset) and
// named floats. Materials are shared through std::shared_ptr: renderers that
// hold the same material show every change to it. Textures are not owned: the
// material holds a checked handle, and a texture that has gone reads as absent
// (the shader's default for that slot).
//
// Shaders and the properties they read:
//   Lit          "_MainTex" (white), "_BumpMap" (flat; a tangent-space normal
//                map), "_Glossiness" (0.5), "_Metallic" (0), then the paint
//                layers: "_ThirdTex" (colour) over the clay, "_SecondaryTex"
//                (pattern) over that, each by its alpha (transparent: no
//                change), lit by the scene's lights. Opaque.
//   Unlit        "_MainTex" x colour, opaque.
//   Transparent  "_MainTex" x colour, alpha blended over what is drawn.
//   Additive     "_MainTex" x colour x alpha added to what is drawn (glow).
// Missing textures read as in brackets; the colour multiplies "_MainTex".
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/runtime/trackable.h"

namespace clay {

class Texture;

enum class Shader { Lit, Unlit, Transparent, Additive };
enum class CullMode { Back, Off };

const char* shaderName(Shader shader);
// Lit, Unlit and anything not blended write depth; the others are drawn after them.
bool isBlended(Shader shader);

class Material {
public:
    explicit Material(Shader shader = Shader::Lit, std::string materialName = "");
    // A copy is a separate material with the same properties.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;
    Shader shader;
    Color color = Color::white();
    CullMode cull = CullMode::Back;

    void SetTexture(const std::string& property, Texture* texture);
    // Null when unset or when the texture has gone.
    Texture* GetTexture(const std::string& property) const;
    void SetTextureScale(const std::string& property, Vec2 scale);
    Vec2 GetTextureScale(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Vec2 offset);
    Vec2 GetTextureOffset(const std::string& property) const;
    void SetFloat(const std::string& property, float value);
    // The value set, else the shader's default for it, else 0.
    float GetFloat(const std::string& property) const;
    bool HasFloat(const std::string& property) const { return floats_.count(property) != 0; }
    void SetColor(const Color& value) { color = value; }
    const Color& GetColor() const { return color; }

    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }

    struct TextureSlot {
        Handle<Texture> texture;
        Vec2 scale{1.0f};
        Vec2 offset{0.0f};
    };
    // Null when the property was never set.
    const TextureSlot* textureSlot(const std::string& property) const;

private:
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace clay
