/*
 * Looks up fuzz targets by name, reports broken checks and gives the entries their data folder and
 * store. An entry builds a FuzzDataFolder first and, if it must save to disk, a FuzzFileStore
 * after it; both work under the one scratch folder of the process. Each closes the shared
 * preference store on the way in and out, so no open store outlasts the files beneath it.
 */
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "fuzz_targets.h"
#include "platform/services/device_identifier.h"
#include "platform/store/data_folder.h"
#include "platform/store/preference_store.h"

namespace clay::fuzz {
namespace fs = std::filesystem;

namespace {

constexpr std::array kTargets = {
    Target{"stored_record", storedRecord},
    Target{"language_table", languageTable},
    Target{"remote_settings", remoteSettings},
    Target{"script_file", scriptFile},
    Target{"number_text", numberText},
    Target{"base64_text", base64Text},
    Target{"png_file", pngFile},
    Target{"jpeg_file", jpegFile},
    Target{"utf8_text", utf8Text},
    Target{"json_record", jsonRecord},
    Target{"pot_record", potRecord},
    Target{"auction_price", auctionPrice},
};

FaultHandler& handler() {
    static FaultHandler installed;
    return installed;
}

class Scratch {
public:
    Scratch() {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string.
        std::string pattern = (fs::temp_directory_path() / "clayspin-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no scratch folder: mkdtemp failed");
        path_ = fs::canonical(pattern);
    }
    ~Scratch() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

std::span<const Target> targets() {
    return kTargets;
}

const Target* findTarget(std::string_view name) {
    for (const Target& target : kTargets)
        if (name == target.name) return &target;
    return nullptr;
}

void setFaultHandler(FaultHandler replacement) {
    handler() = std::move(replacement);
}

// With a handler installed that returns, the caller carries on after a fault, so code behind a
// check can't assume that it held.
void check(bool holds, std::string_view what) {
    if (holds) return;
    const std::string fault(what);
    if (handler()) {
        handler()(fault);
        return;
    }
    std::fprintf(stderr, "fuzz fault: %s\n", fault.c_str());
    std::fflush(stderr);
    std::abort();
}

const fs::path& scratchFolder() {
    static const Scratch scratch;
    return scratch.path();
}

fs::path FuzzDataFolder::path() {
    return scratchFolder() / "data";
}

FuzzDataFolder::FuzzDataFolder() {
    PreferenceStore::closeShared();
    const fs::path folder = path();
    std::error_code error;
    // A folder where the database would be: SQLite cannot open it, so the store
    // reads nothing and keeps every value in memory.
    fs::create_directories(folder / PreferenceStore::kFileName, error);
    // Written after the folders above exist, since the stream would fail silently without them;
    // later inputs find it and keep it.
    const fs::path id = folder / DeviceIdentifier::kFileName;
    if (!fs::exists(id, error)) std::ofstream(id) << kDeviceId;
    (void)DataFolder::set(folder);
}

FuzzDataFolder::~FuzzDataFolder() {
    PreferenceStore::closeShared();
}

namespace {
void removeStoreFiles() {
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove_all(FuzzDataFolder::path() / (std::string(PreferenceStore::kFileName) + suffix),
                       error);
}
}  // namespace

// Built before the FuzzDataFolder, this would be undone, as that constructor puts a folder in the
// database's place.
FuzzFileStore::FuzzFileStore() {
    PreferenceStore::closeShared();
    removeStoreFiles();
}

FuzzFileStore::~FuzzFileStore() {
    PreferenceStore::closeShared();
    removeStoreFiles();
}

}  // namespace clay::fuzz
