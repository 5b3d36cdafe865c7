// Test scenes of the pottery library: the shared manager object with the
// library manager and the screen manager (its main-menu library button set),
// and a wheel with one body, its flare deformer and the painter. A test keeps
// its data folder across harnesses, so a new harness is a restart of the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ui_manager.h"
#include "content/pot_bodies.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/codec/jpeg.h"
#include "platform/codec/test_images.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/harness.h"
#include "platform/store/files.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "support/temp_folder.h"
#include "wheel/flare_deformer.h"
#include "wheel/touch_control.h"

namespace clay::testing {

struct LibraryScene {
    DataPotteryManager* library = nullptr;
    UIManager* screens = nullptr;
    ui::Button* libraryButton = nullptr;
    TouchControl* wheel = nullptr;
    DynamicTexture* painter = nullptr;
    FlareDeformer* deformer = nullptr;
    SceneObject* scaling = nullptr;

    // Gives the pot on the wheel a look of its own: every shape key at
    // `radius`, height factor `height`, and both layers filled with `marker`.
    void shapePot(float radius, float height, Color32 marker) const {
        std::vector<Keyframe> keys = deformer->Refinecurve->keys();
        for (auto& key : keys) key.value = radius;
        deformer->Refinecurve->setKeys(keys);
        Vec3 scale = scaling->transform().localScale();
        scale.y = height;
        scaling->transform().setLocalScale(scale);
        painter->coloring->fill(marker);
        painter->create->fill(Color32{marker.b, marker.g, marker.r, marker.a});
    }
    // Puts the first pot saved under `name` on the wheel, as the flow controller does.
    void loadPot(const std::string& name) const {
        if (auto pot = library->LoadPottery(name)) wheel->LoadPottery(*pot);
    }
    float firstShapeValue() const { return (*deformer->Refinecurve)[0].value; }
    Color32 colourLayerPixel() const { return painter->coloring->getPixel(3, 3); }
};

inline LibraryScene buildLibraryScene(SceneHarness& harness) {
    LibraryScene scene;
    harness.build([&](Runtime& runtime) {
        SceneObject& managers = runtime.createObject("Managers");
        scene.library = &managers.addComponent<DataPotteryManager>();
        scene.screens = &managers.addComponent<UIManager>();
        // As the game binds it: the loader's end shows whether the library has pots.
        scene.library->onLibraryLoaded.add(
            [screens = scene.screens](bool anyPot) { screens->SetLibraryButton(anyPot); });
        SceneObject& button = runtime.createObject("LibraryButton");
        scene.libraryButton = &button.addComponent<ui::Button>();
        scene.screens->libraryButtonInMainMenu = scene.libraryButton;

        SceneObject& pot = runtime.createObject("Pot");
        scene.scaling = &runtime.createObject("Scaling");
        scene.scaling->setParent(&pot);
        SceneObject& body = runtime.createObject("Body");
        body.setParent(scene.scaling);
        auto& renderer = body.addComponent<SkinnedMeshRenderer>();
        renderer.mesh = content::buildBaseBody();
        scene.deformer = &body.addComponent<FlareDeformer>();
        scene.deformer->isStatic = true;
        scene.deformer->Refinecurve = content::initialShapeCurve();
        SceneObject& painterObject = runtime.createObject("Painter");
        scene.painter = &painterObject.addComponent<DynamicTexture>();
        scene.wheel = &pot.addComponent<TouchControl>();
        scene.wheel->scalingTransform = scene.scaling;
        scene.wheel->potteryMesh = &renderer;
        scene.wheel->flareDeformer = scene.deformer;
        scene.wheel->meshesFlare = {scene.deformer};
        scene.wheel->customizingPottery = scene.painter;
    });
    return scene;
}

// Frames until the library loader is done (at most `limit`); the frames it took.
inline int finishLoading(SceneHarness& harness, const DataPotteryManager& library,
                         int limit = 10000) {
    int frames = 0;
    while (library.isLoadingLibrary() && frames < limit) {
        harness.frame(1.0f / 60.0f);
        ++frames;
    }
    return frames;
}

// A photograph file in the data folder, as the picture taker writes them.
inline std::string writePhotograph(const std::string& fileName, int width = 160, int height = 120) {
    const std::string path = (DataFolder::path() / fileName).string();
    const Bytes jpeg = *jpeg::encode(gradientImage(width, height, 3), jpeg::kPhotographQuality);
    (void)files::writeAtomic(path, jpeg);
    return path;
}

// The picture taker's part: the texture and the file of a new photograph.
inline void takePhotograph(DataPotteryManager& library, const std::string& fileName,
                           int width = 160, int height = 120) {
    library.potteryIconPath = writePhotograph(fileName, width, height);
    library.potteryIcon = std::make_unique<Texture>(width, height, TextureFormat::RGB8);
    library.potteryIcon->fill(Color32{200, 120, 40, 255});
}

inline std::vector<std::string> listedIds(const DataPotteryManager& library) {
    std::vector<std::string> ids;
    for (const auto& pot : library.potteries) ids.push_back(pot.id);
    return ids;
}

// Ends the run as a quit does: nothing unsaved survives.
inline void restart() {
    PreferenceStore::closeShared();
}

}  // namespace clay::testing
