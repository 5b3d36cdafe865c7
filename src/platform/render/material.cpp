/*
 * Stores a material's textures and numbers by property name. Setters create the entry on first
 * use; getters only look it up, so asking for an unset property adds nothing and returns a neutral
 * default.
 */
#include "platform/render/material.h"

#include "platform/render/texture.h"

namespace clay {

const char* shaderName(Shader shader) {
    switch (shader) {
        case Shader::Lit:
            return "Lit";
        case Shader::Unlit:
            return "Unlit";
        case Shader::Transparent:
            return "Transparent";
        case Shader::Additive:
            return "Additive";
    }
    return "?";
}

bool isBlended(Shader shader) {
    return shader == Shader::Transparent || shader == Shader::Additive;
}

Material::Material(Shader shaderKind, std::string materialName)
    : name(std::move(materialName)), shader(shaderKind) {}

void Material::SetTexture(const std::string& property, Texture* texture) {
    // Replaces only the texture: a scale or offset set earlier stays, so the setters can be called
    // in any order.
    textures_[property].texture = Handle<Texture>(texture);
}

Texture* Material::GetTexture(const std::string& property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second.texture.get();
}

void Material::SetTextureScale(const std::string& property, Vec2 scale) {
    textures_[property].scale = scale;
}

Vec2 Material::GetTextureScale(const std::string& property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? Vec2(1.0f) : it->second.scale;
}

void Material::SetTextureOffset(const std::string& property, Vec2 offset) {
    textures_[property].offset = offset;
}

Vec2 Material::GetTextureOffset(const std::string& property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? Vec2(0.0f) : it->second.offset;
}

void Material::SetFloat(const std::string& property, float value) {
    floats_[property] = value;
}

float Material::GetFloat(const std::string& property) const {
    const auto it = floats_.find(property);
    if (it != floats_.end()) return it->second;
    // The default follows the current shader, so changing the shader can change the answer. In the
    // lit shader 0.5 means a shininess of 2^6 = 64, where 0 would give 2.
    if (shader == Shader::Lit && property == "_Glossiness") return 0.5f;
    return 0.0f;
}

// Null means nothing was ever set for the property. A slot may exist because only its scale or
// offset was set, so a non-null result does not promise a texture.
const Material::TextureSlot* Material::textureSlot(const std::string& property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : &it->second;
}

}  // namespace clay
