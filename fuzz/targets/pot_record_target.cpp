// A saved pot: the input is the stored record of pot 1 (JSON with its Base64
// PNG layers, see pot_scene.h). The scene starts, its library loader reads
// the record, and a listed pot is loaded onto the wheel, turned a few frames
// and saved again, which must read back.
#include <cmath>

#include "fuzz_targets.h"
#include "library/data_pottery_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/harness.h"
#include "platform/store/data_folder.h"
#include "platform/store/preference_store.h"
#include "pot_scene.h"
#include "wheel/touch_control.h"

namespace clay::fuzz {

void potRecord(std::span<const std::uint8_t> input) {
    log::LogCapture quiet;
    FuzzDataFolder data;
    FuzzFileStore file;
    const std::string text(textOf(input));
    storePot(text);
    const bool readable = DataPotteryManager::ReadRecord(text, kPotName, std::stoi(kPotId)).ok();

    SceneHarness harness;
    PotScene scene;
    harness.build([&](Runtime& rt) { scene = buildPotScene(rt); });
    DataPotteryManager& library = *scene.library;
    check(finishLoading(harness, library), "the library loader did not finish");
    check(library.potteries.size() == (readable ? 1u : 0u),
          readable ? "a readable pot is not listed" : "an unreadable pot is listed");
    check(PreferenceStore::shared().getString(DataPotteryManager::RecordKey(kPotName, kPotId)) ==
              text,
          "the stored record was changed by reading it");
    if (!readable) return;

    const PotteryPoints listed = library.potteries.front();
    check(listed.iconImage.empty() || DataFolder::contains(listed.iconImage),
          "a listed pot names a photograph outside the data folder");
    TouchControl& wheel = *scene.wheel;
    if (auto pot = library.LoadPottery(kPotName)) wheel.LoadPottery(*pot);
    harness.frames(3);
    if (wheel.IsLoadedFromLibrary()) {
        check(std::isfinite(wheel.heightFactor()) && wheel.heightFactor() > 0.0f,
              "the loaded pot's height is not a height");
        for (const auto& key : wheel.shapeCurve()->keys())
            check(std::isfinite(key.value), "the loaded pot's shape is not a number");
    }

    const auto saved = library.SavePottery(wheel.potOnWheel(), "Vase again");
    check(saved.has_value(), "a loaded pot cannot be saved again");
    if (!saved) return;
    const std::string again =
        PreferenceStore::shared().getString(DataPotteryManager::RecordKey(saved->name, saved->id));
    const auto back = DataPotteryManager::ReadRecord(again, saved->name, std::stoi(saved->id));
    check(back.ok(), "a pot saved again does not read back: " + back.error());
}

}  // namespace clay::fuzz
