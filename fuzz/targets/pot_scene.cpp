/*
 * Sets up a single stored pot and the scene that reads it. The record, its index entry and the pot
 * count go into the shared preference store first, because the library's loader looks for them
 * once the scene runs. The scene is then wired by plain pointers to objects the runtime holds, so
 * a PotScene is of use only while that runtime lives. Last, frames are run until the loader
 * reports that it is done.
 */
#include "pot_scene.h"

#include <system_error>

#include "content/pot_bodies.h"
#include "economy/price_manager.h"
#include "fuzz_targets.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/codec/jpeg.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/harness.h"
#include "platform/store/files.h"
#include "platform/store/preference_store.h"
#include "wheel/flare_deformer.h"
#include "wheel/touch_control.h"

namespace clay::fuzz {
namespace {

// A small photograph of the kind the picture taker writes.
Bytes photograph() {
    Image image(48, 32, 3);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // With y up to 31 and x up to 47 the channels stay within 138 to 200, 120 to 167 and
            // 40 to 133, so no cast to a byte wraps.
            std::uint8_t* p = image.row(y) + x * 3;
            p[0] = static_cast<std::uint8_t>(200 - 2 * y);
            p[1] = static_cast<std::uint8_t>(120 + x);
            p[2] = static_cast<std::uint8_t>(40 + 3 * y);
        }
    return jpeg::encode(image, jpeg::kPhotographQuality).valueOr({});
}

// The base body takes long to turn; each scene gets a copy of one made once.
std::shared_ptr<Mesh> baseBody() {
    static const std::shared_ptr<const Mesh> made = content::buildBaseBody();
    // A copy keeps whatever one scene does to its mesh out of the next scene's.
    return std::make_shared<Mesh>(*made);
}

}  // namespace

void storePot(const std::string& record) {
    auto& store = PreferenceStore::shared();
    store.setInt(DataPotteryManager::kLastIdKey, 1);
    store.setString(DataPotteryManager::IndexKey(1),
                    DataPotteryManager::IndexEntry(kPotName, kPotId));
    store.setString(DataPotteryManager::RecordKey(kPotName, kPotId), record);
    const auto file = FuzzDataFolder::path() / kPhotographName;
    std::error_code error;
    // The photograph is encoded and written only when it is missing, so repeated calls in one
    // folder skip that work.
    if (!std::filesystem::exists(file, error)) (void)files::writeAtomic(file, photograph());
}

PotScene buildPotScene(Runtime& runtime) {
    PotScene scene;
    scene.managers = &runtime.createObject("Managers");
    scene.library = &scene.managers->addComponent<DataPotteryManager>();
    scene.prices = &scene.managers->addComponent<PriceManager>();
    // The prices read the library's own catalogue through a pointer, so the library has to be
    // added first.
    scene.prices->catalogue = &scene.library->catalogue();
    scene.prices->playerProfile = std::make_shared<Profile>();

    SceneObject& pot = runtime.createObject("Pot");
    SceneObject& scaling = runtime.createObject("Scaling");
    scaling.setParent(&pot);
    SceneObject& body = runtime.createObject("Body");
    body.setParent(&scaling);
    auto& renderer = body.addComponent<SkinnedMeshRenderer>();
    renderer.mesh = baseBody();
    auto& deformer = body.addComponent<FlareDeformer>();
    deformer.isStatic = true;
    deformer.Refinecurve = content::initialShapeCurve();
    auto& painter = runtime.createObject("Painter").addComponent<DynamicTexture>();
    scene.wheel = &pot.addComponent<TouchControl>();
    scene.wheel->scalingTransform = &scaling;
    scene.wheel->potteryMesh = &renderer;
    scene.wheel->flareDeformer = &deformer;
    scene.wheel->meshesFlare = {&deformer};
    scene.wheel->customizingPottery = &painter;
    return scene;
}

bool finishLoading(SceneHarness& harness, const DataPotteryManager& library) {
    // At most 20 frames, a third of a second of game time; a loader already done costs none.
    for (int frame = 0; frame < 20 && library.isLoadingLibrary(); ++frame)
        harness.frame(1.0f / 60.0f);
    return !library.isLoadingLibrary();
}

}  // namespace clay::fuzz
