// The memory of a loaded library (a developer's tool, not shipped):
//   build/library_memory [pots]       (500 by default)
//   build/library_memory --fill FOLDER [pots]
// saves that many pots painted all over, each with a 1080 x 1440 photograph
// file, into a fresh temporary data folder, then starts itself again on that
// folder as the game would start: it opens the store, runs the library loader
// to the end and prints the resident memory before and after, and the peak.
// The folder is removed at the end. With --fill it only saves the pots into
// FOLDER, as a player would have (the terms agreed and the rating asked), for
// a run of the game itself on a large library (tools/library_load.sh).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "library/library_scene.h"
#include "support/painted_layers.h"
#include "support/sample_photograph.h"

using namespace clay;
using namespace clay::testing;

namespace {

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::atof(line.c_str() + field.size() + 1) / 1024.0;
    }
    return 0.0;
}

int fill(const std::filesystem::path& folder, int pots) {
    (void)DataFolder::set(folder);
    SceneHarness harness;
    LibraryScene scene = buildLibraryScene(harness);
    harness.frame();
    scene.painter->coloring = paintedColourLayer(512, 301, Coverage::AllOver);
    scene.painter->create = paintedPatternLayer(512, 301, Coverage::AllOver);
    const Bytes jpeg = samplePhotograph();
    for (int i = 0; i < pots; ++i) {
        const std::string path =
            (DataFolder::path() / ("Prev_" + std::to_string(i) + ".jpg")).string();
        if (!files::writeAtomic(path, jpeg)) return 1;
        scene.library->potteryIconPath = path;
        scene.library->potteryIcon = std::make_unique<Texture>(1080, 1440, TextureFormat::RGB8);
        if (!scene.library->SavePottery(scene.wheel->potOnWheel(), "Pot " + std::to_string(i)))
            return 1;
    }
    PreferenceStore::closeShared();
    return 0;
}

int load(const std::filesystem::path& folder) {
    (void)DataFolder::set(folder);
    const double before = statusMegabytes("VmRSS");
    SceneHarness harness;
    DataPotteryManager* library = nullptr;
    harness.build([&](Runtime& runtime) {
        library = &runtime.createObject("Managers").addComponent<DataPotteryManager>();
    });
    const int frames = finishLoading(harness, *library, 1 << 20);
    size_t pictures = 0, pictureBytes = 0, recordBytes = 0;
    for (const auto& pot : library->potteries) {
        recordBytes += pot.coloringImage.size() + pot.patternImage.size();
        if (pot.icon && pot.icon->texture.get()) {
            ++pictures;
            pictureBytes += pot.icon->texture->data().size();
        }
    }
    std::printf("pots listed: %zu in %d frames, %zu with pictures (%.0f x %.0f)\n",
                library->potteries.size(), frames, pictures,
                pictures ? library->potteries[0].icon->width : 0.0f,
                pictures ? library->potteries[0].icon->height : 0.0f);
    std::printf("list pictures: %.1f MB, layer texts in the list: %.1f MB\n",
                pictureBytes / 1048576.0, recordBytes / 1048576.0);
    std::printf("resident before the store opened: %.1f MB\n", before);
    std::printf("resident with the library loaded: %.1f MB (peak %.1f MB)\n",
                statusMegabytes("VmRSS"), statusMegabytes("VmHWM"));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--load") return load(argv[2]);
    if (argc >= 3 && std::string(argv[1]) == "--fill") {
        const std::filesystem::path folder = argv[2];
        std::filesystem::create_directories(folder);
        {
            PreferenceStore store(folder / PreferenceStore::kFileName);
            store.setInt("userAgreedGDPR", 1);
            store.setInt("RateUs", 2);
            if (!store.persist()) return 1;
        }
        return fill(std::filesystem::canonical(folder), argc > 3 ? std::atoi(argv[3]) : 500);
    }
    const int pots = argc > 1 ? std::atoi(argv[1]) : 500;
    TempFolder folder;
    std::printf("saving %d pots into %s\n", pots, folder.path().c_str());
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) _exit(fill(folder.path(), pots));
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "saving the pots failed\n");
        return 1;
    }
    std::error_code error;
    std::printf("store: %.1f MB, photographs: %.1f MB\n",
                std::filesystem::file_size(folder / PreferenceStore::kFileName, error) / 1048576.0,
                std::filesystem::file_size(folder / "Prev_0.jpg", error) * pots / 1048576.0);
    std::fflush(stdout);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "'" + self + "' --load '" + folder.path().string() + "'";
    return std::system(command.c_str()) == 0 ? 0 : 1;
}
