/*
 * Each call returns a fresh material with scalar or colour defaults and no textures, so bodies
 * share one only by holding the same pointer.
 */
#include "content/pot_materials.h"

namespace clay::content {

std::shared_ptr<Material> makePotMaterial() {
    auto material = std::make_shared<Material>(Shader::Lit, "Pot clay");
    material->SetFloat("_Glossiness", 0.5f);
    material->SetFloat("_Metallic", 0.0f);
    return material;
}

std::shared_ptr<Material> makeHighlightMaterial() {
    auto material = std::make_shared<Material>(Shader::Transparent, "Band highlight");
    material->color = Color::white();
    return material;
}

}  // namespace clay::content
