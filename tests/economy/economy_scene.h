// Test scenes of the economy: a small catalogue built in code and the shared
// manager object carrying DataPotteryManager and PriceManager, the way the
// game scene holds them. Each test keeps its store in a fresh data folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "platform/runtime/harness.h"
#include "support/temp_folder.h"

namespace clay::testing {

inline std::unique_ptr<Texture> namedTexture(const std::string& name, int width = 8,
                                             int height = 4) {
    auto texture = std::make_unique<Texture>(width, height);
    texture->name = name;
    return texture;
}

inline Sprite namedPicture(const std::string& name) {
    Sprite picture;
    picture.name = name;
    return picture;
}

// Three colours, one pattern category of two textures, one background
// category of two, two parts (the second without an icon), two presets (the
// second without keys).
inline void fillTestCatalogue(DataPotteryManager& catalogue) {
    catalogue.colors = {Color{1, 0, 0, 1}, Color{0, 0.5f, 0, 1}, Color{0.25f, 0.25f, 1, 1}};
    TextureList dots{"Dots", {}};
    dots.textures.push_back(catalogue.ownTexture(namedTexture("dot", 64, 32)));
    dots.textures.push_back(catalogue.ownTexture(namedTexture("ring", 128, 64)));
    catalogue.texturePatternHolder = {dots};
    TextureList garden{"Garden", {}};
    garden.textures.push_back(catalogue.ownTexture(namedTexture("hedge")));
    garden.textures.push_back(catalogue.ownTexture(namedTexture("pond")));
    catalogue.textureBackgroundHolder = {garden};
    PotteryPartInfo vase;
    vase.icon = namedPicture("Vase");
    vase.id = 0;
    PotteryPartInfo plain;
    plain.id = 1;
    catalogue.partHolder.maxParts = {vase, plain};
    PredefinePartInfo tulip;
    tulip.shape.setKeys({{0.0f, 0.5f, 0, 0}, {0.5f, 1.25f, 0, 0}, {1.0f, 0.75f, 0, 0}});
    tulip.scale = 1.2f;
    catalogue.predefineShapeHolder.textures = {tulip, PredefinePartInfo{}};
    catalogue.predefineShapeHolder.categoryName = "Shapes";
}

struct EconomyScene {
    SceneObject* managers = nullptr;
    DataPotteryManager* catalogue = nullptr;
    PriceManager* price = nullptr;
};

// Builds the shared manager object with a test catalogue and a price manager
// whose profile holds the catalogue's groups. `wire` runs before the
// components start (listeners, timers, prices).
inline EconomyScene buildEconomyScene(SceneHarness& harness,
                                      const std::function<void(EconomyScene&)>& wire = {},
                                      bool withProfile = true) {
    EconomyScene scene;
    harness.build([&](Runtime& runtime) {
        scene.managers = &runtime.createObject("Managers");
        scene.catalogue = &scene.managers->addComponent<DataPotteryManager>();
        fillTestCatalogue(*scene.catalogue);
        scene.price = &scene.managers->addComponent<PriceManager>();
        scene.price->catalogue = &scene.catalogue->catalogue();
        if (withProfile) {
            scene.price->playerProfile = std::make_shared<Profile>();
            scene.price->playerProfile->groups = scene.catalogue->GetAllElements();
        }
        if (wire) wire(scene);
    });
    return scene;
}

}  // namespace clay::testing
