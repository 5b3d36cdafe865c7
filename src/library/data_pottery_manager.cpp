#include "library/data_pottery_manager.h"

#include "platform/core/text_format.h"

namespace clay {

// ---- catalogue -------------------------------------------------------------

std::string DataPotteryManager::GenerateBackgroundID(const Texture* item,
                                                     const std::string& category, int i) {
    std::string id = item ? item->name : std::string();
    id += '~';
    id += category;
    id += '~';
    id += std::to_string(i);
    return id;
}

std::string DataPotteryManager::ColorText(const Color& color) {
    return "RGBA(" + formatFixed3(color.r) + ", " + formatFixed3(color.g) + ", " +
           formatFixed3(color.b) + ", " + formatFixed3(color.a) + ")";
}

std::string DataPotteryManager::GenerateColorID(const Color& item, int i) {
    return ColorText(item) + "color" + std::to_string(i);
}

std::string DataPotteryManager::PartIdentifier(const PotteryPartInfo& part, int i) {
    if (!part.icon) return "meh";
    return part.icon->name + "Part" + std::to_string(i);
}

std::string DataPotteryManager::PresetIdentifier(const PredefinePartInfo& preset, int i) {
    if (preset.shape.keyCount() == 0) return "meh";
    return formatGeneral(preset.shape[0].value) + "PredefineShape" + std::to_string(i);
}

const Sprite* DataPotteryManager::GetIcon(const std::string& id) const {
    for (const auto& icon : iconsList) {
        if (icon.name == id) return &icon;
        if (icon.name.size() + 5 == id.size() && id.starts_with(icon.name) && id.ends_with("_icon"))
            return &icon;
    }
    return nullptr;
}

Texture* DataPotteryManager::GetBackgroundTexture(const std::string& id) const {
    const std::string name = id.substr(0, id.find('~'));
    for (const auto& category : textureBackgroundHolder) {
        for (const auto& handle : category.textures) {
            Texture* texture = handle.get();
            if (texture && texture->name == name) return texture;
        }
    }
    return nullptr;
}

Handle<Texture> DataPotteryManager::ownTexture(std::unique_ptr<Texture> texture) {
    if (!texture) return {};
    Handle<Texture> handle(texture.get());
    ownedTextures_.push_back(std::move(texture));
    return handle;
}

// ---- pottery library -------------------------------------------------------

}  // namespace clay
