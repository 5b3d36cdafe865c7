// Benchmarks of the economy: the element look-up the editor makes once per
// listed item, over a catalogue of the full size (12 colours, 4 pattern
// categories of 6 textures, 3 background categories of 4, 4 parts, 8
// presets: 10 groups, 60 elements), and the save of the profile with all its
// group records (one persist).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "platform/runtime/harness.h"
#include "platform/store/data_folder.h"
#include "platform/store/preference_store.h"

namespace {

namespace fs = std::filesystem;

// The store of the benchmark lives in a folder of its own.
class BenchDataFolder {
public:
    BenchDataFolder() {
        std::string pattern = (fs::temp_directory_path() / "clayspin-bench-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string itself, so the path is built from it
        // only after the call has succeeded. On failure the path stays empty, which is what ok()
        // reports.
        path_ = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
        // Closed before the folder is switched, so that the shared store is not carried over from
        // a folder used earlier.
        clay::PreferenceStore::closeShared();
        if (!path_.empty()) (void)clay::DataFolder::set(path_);
    }
    ~BenchDataFolder() {
        // The order matters: the store is closed while its folder still exists, then the setting
        // is cleared, and only then are the files deleted.
        clay::PreferenceStore::closeShared();
        clay::DataFolder::clear();
        std::error_code ignored;
        // The overload with an error code reports a failed removal without throwing, since an
        // exception leaving a destructor would end the program.
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    bool ok() const { return !path_.empty(); }

private:
    fs::path path_;
};

void fillFullCatalogue(clay::DataPotteryManager& catalogue) {
    // Red rises from 0 to 11/12 while green falls from 1 to 1/12, so the twelve colours all
    // differ.
    for (int i = 0; i < 12; ++i)
        catalogue.colors.push_back({i / 12.0f, 1.0f - i / 12.0f, 0.5f, 1.0f});
    // Builds one named list of textures. The category name is part of every texture name, as in
    // StripesTexture0, so names do not repeat between categories.
    auto category = [&](const std::string& name, int count) {
        clay::TextureList list{name, {}};
        for (int i = 0; i < count; ++i) {
            auto texture = std::make_unique<clay::Texture>(64, 32);
            texture->name = name + "Texture" + std::to_string(i);
            // Ownership moves to the catalogue; the list keeps what ownTexture returns.
            list.textures.push_back(catalogue.ownTexture(std::move(texture)));
        }
        return list;
    };
    for (const char* name : {"Stripes", "Dots", "Flowers", "Waves"})
        catalogue.texturePatternHolder.push_back(category(name, 6));
    for (const char* name : {"Workshop", "Garden", "Shop"})
        catalogue.textureBackgroundHolder.push_back(category(name, 4));
    for (int i = 0; i < 4; ++i) {
        clay::PotteryPartInfo part;
        part.id = i;
        part.icon = clay::Sprite{};
        part.icon->name = "Body" + std::to_string(i);
        catalogue.partHolder.maxParts.push_back(part);
    }
    for (int i = 0; i < 8; ++i) {
        clay::PredefinePartInfo preset;
        std::vector<clay::Keyframe> keys;
        // The 15 keys lie at times 0 to 1, with values cycling through seven steps from 0.5 to
        // 1.1. For preset 3 and key 5, (3 + 5) % 7 is 1, which gives 0.6. Preset 7 repeats the
        // values of preset 0.
        for (int k = 0; k < 15; ++k) keys.push_back({k / 14.0f, 0.5f + (i + k) % 7 * 0.1f, 0, 0});
        preset.shape.setKeys(keys);
        catalogue.predefineShapeHolder.textures.push_back(preset);
    }
}

struct Managers {
    clay::DataPotteryManager* catalogue = nullptr;
    clay::PriceManager* price = nullptr;
};

// The returned pointers refer to components owned by the harness's scene, so they must not be used
// after the harness is gone.
Managers buildManagers(clay::SceneHarness& harness) {
    Managers managers;
    harness.build([&](clay::Runtime& runtime) {
        auto& object = runtime.createObject("Managers");
        managers.catalogue = &object.addComponent<clay::DataPotteryManager>();
        // The catalogue has to be filled before GetAllElements is called below, because the
        // profile's groups are derived from what it holds at that moment.
        fillFullCatalogue(*managers.catalogue);
        managers.price = &object.addComponent<clay::PriceManager>();
        managers.price->playerProfile = std::make_shared<clay::Profile>();
        managers.price->playerProfile->groups = managers.catalogue->GetAllElements();
    });
    return managers;
}

// One look-up per iteration, cycling through every element in catalogue order.
void BM_GetCostElement(benchmark::State& state) {
    // Declared before the harness so that it is destroyed after it: the managers are gone before
    // the store is closed and the folder deleted.
    BenchDataFolder folder;
    if (!folder.ok()) return state.SkipWithError("no temporary folder");
    clay::SceneHarness harness;
    const Managers managers = buildManagers(harness);
    std::vector<std::string> ids;
    // The identifiers are copied out beforehand, so the timed loop does no listing of elements.
    for (const auto& element : managers.price->elements()) ids.push_back(element->identifier);
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(managers.price->GetCostElement(ids[next])->cost);
        // Wraps to the start after the last identifier: with 60 of them, 59 is followed by 0.
        next = next + 1 == ids.size() ? 0 : next + 1;
    }
    state.counters["elements"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_GetCostElement);

// The editor's whole pass over one panel: a state and a cost for every element.
void BM_GetElementStateOfEveryElement(benchmark::State& state) {
    BenchDataFolder folder;
    if (!folder.ok()) return state.SkipWithError("no temporary folder");
    clay::SceneHarness harness;
    const Managers managers = buildManagers(harness);
    std::vector<std::string> ids;
    for (const auto& element : managers.price->elements()) ids.push_back(element->identifier);
    for (auto _ : state) {
        for (const auto& id : ids) {
            // A new empty pointer for every call, so no result is carried over from the element
            // before; making and releasing it is part of the measured time.
            std::shared_ptr<clay::CostElement> element;
            benchmark::DoNotOptimize(managers.price->GetElementState(id, element));
        }
    }
    // Counts elements, not passes, so the reported rate can be compared with that of single
    // look-ups.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ids.size()));
}
BENCHMARK(BM_GetElementStateOfEveryElement)->Unit(benchmark::kMicrosecond);

// SaveProfile: the profile record and ten group records, encrypted, one persist.
void BM_ProfileSave(benchmark::State& state) {
    BenchDataFolder folder;
    if (!folder.ok()) return state.SkipWithError("no temporary folder");
    clay::SceneHarness harness;
    const Managers managers = buildManagers(harness);
    clay::Profile& profile = *managers.price->playerProfile;
    std::int64_t coins = 0;
    for (auto _ : state) {
        // The amount differs on every iteration, so no save repeats the profile record of the one
        // before.
        profile.SetCoins(++coins);
        profile.SaveProfile();
    }
    // Checked once, after the last save: changes still pending would mean that the measured time
    // did not include writing them.
    if (clay::PreferenceStore::shared().pendingChanges() != 0)
        state.SkipWithError("the profile was not persisted");
    state.counters["groups"] = static_cast<double>(profile.groups.size());
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMillisecond);

}  // namespace
