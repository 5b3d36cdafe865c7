// Benchmarks of the preference store: the persist after saving a pot (one
// record of a few hundred kilobytes and a few small keys), and the start-up
// read of a library of 40 such pots among 400 small keys.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/store/preference_store.h"

namespace {

namespace fs = std::filesystem;

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "clayspin-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    }
    ~BenchFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void BM_PrefsPersist(benchmark::State& state) {
    BenchFolder folder;
    clay::PreferenceStore store(folder.path() / clay::PreferenceStore::kFileName);
    std::string record(300 * 1024, 'x');
    // Steps through 58 consecutive characters from A to z. As 31 and 58 share no factor, all of
    // them occur before the pattern repeats: A, then the character 31 places on, then E, since 62
    // % 58 = 4.
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<char>('A' + (i * 31) % 58);
    int id = 0;
    for (auto _ : state) {
        ++id;
        // Flips the lowest bit of one character, a different one each time until the index wraps,
        // so the record always differs from the one stored before.
        record[static_cast<size_t>(id) % record.size()] ^= 1;
        store.setString("A-Points1", record);
        store.setInt("ID", id);
        store.setString("1", "A-" + std::to_string(id));
        store.setInt("Preview", id);
        // One persist covers the four changes above.
        if (!store.persist()) state.SkipWithError("persist failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(record.size()));
}
BENCHMARK(BM_PrefsPersist)->Unit(benchmark::kMillisecond);

void BM_PrefsOpen(benchmark::State& state) {
    BenchFolder folder;
    const fs::path file = folder.path() / clay::PreferenceStore::kFileName;
    {
        // The inner block ends this store's life before timing starts, so the loop below reads the
        // library from the file. The records alone come to 40 * 300 KB, about 12 MB.
        clay::PreferenceStore store(file);
        const std::string record(300 * 1024, 'r');
        for (int i = 0; i < 40; ++i) store.setString("Pot-Points" + std::to_string(i), record);
        for (int i = 0; i < 400; ++i) store.setInt("key " + std::to_string(i), i);
        if (!store.persist()) state.SkipWithError("persist failed");
    }
    for (auto _ : state) {
        // Constructed anew on every iteration; its destruction at the end of the body is timed as
        // well.
        clay::PreferenceStore store(file);
        benchmark::DoNotOptimize(store.size());
    }
}
BENCHMARK(BM_PrefsOpen)->Unit(benchmark::kMillisecond);

}  // namespace
