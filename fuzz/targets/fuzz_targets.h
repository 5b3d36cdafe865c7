// The fuzz targets: one entry point for each decoder of outside input. An
// entry takes any bytes (from libFuzzer, from a seed file or from a
// regression test), feeds them through the game's own reader and through the
// code that acts on what was read, and checks what must hold whatever came
// in: nothing stored is lost, the state left behind is sound, and what was
// read writes back and reads again the same. Crashes and sanitizer reports
// need no check of their own.
//
// A broken check goes to the fault handler: by default it prints the fault
// and aborts, which libFuzzer reports as a crash together with the input;
// the regression tests install a handler that fails the test instead.
//
// Entries keep nothing from one input to the next. Those that need the data
// folder take a folder of the process's own (see FuzzDataFolder) and leave
// the shared preference store closed; every log line of an input is captured
// and dropped, so a run prints only faults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace clay::fuzz {

using Entry = void (*)(std::span<const std::uint8_t> input);

struct Target {
    // Also the folder of its seeds, fuzz/corpus/<name>.
    const char* name;
    Entry entry;
};

// Every target, in the order ./run fuzz runs them.
std::span<const Target> targets();
// The target of this name; null when there is none.
const Target* findTarget(std::string_view name);

// ---- the entries -----------------------------------------------------------

// First byte: the record type (low seven bits, modulo 5: profile, element
// group, cost element, custom timer, achievement) and, in the top bit, how
// the rest is stored: clear, the rest is the record's plain text and is
// encrypted under the record's key first; set, the rest is the stored text
// itself (Base64 of the cipher).
void storedRecord(std::span<const std::uint8_t> input);
// A language table: the whole input is resources/Localization/Arabic.json.
void languageTable(std::span<const std::uint8_t> input);
// The remote-settings file.
void remoteSettings(std::span<const std::uint8_t> input);
// A scripted-run file, parsed and played on a small interface.
void scriptFile(std::span<const std::uint8_t> input);
// A number text read back; the first eight bytes (little-endian, zero
// filled) also make a number that is abbreviated and read back.
void numberText(std::span<const std::uint8_t> input);
void base64Text(std::span<const std::uint8_t> input);
void pngFile(std::span<const std::uint8_t> input);
void jpegFile(std::span<const std::uint8_t> input);
void utf8Text(std::span<const std::uint8_t> input);
// First byte: the record shape (modulo the number of shapes); the rest is
// its JSON text.
void jsonRecord(std::span<const std::uint8_t> input);
// A saved pot's stored record (see pot_scene.h), into the library and onto the wheel.
void potRecord(std::span<const std::uint8_t> input);
// The same record's price on into the auction and its payout.
void auctionPrice(std::span<const std::uint8_t> input);

// ---- helpers shared by the entries -----------------------------------------

using FaultHandler = std::function<void(const std::string& fault)>;
// Replaces the fault handler; an empty one restores print-and-abort.
void setFaultHandler(FaultHandler handler);
// Reports a fault when `holds` is false.
void check(bool holds, std::string_view what);

inline std::string_view textOf(std::span<const std::uint8_t> input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

// A folder of this process under the system's temporary folder, made on
// first use and removed at exit.
const std::filesystem::path& scratchFolder();

// The device identifier of the fuzzing data folder, so that stored texts
// made by the seed tool decrypt under the same record keys.
inline constexpr const char* kDeviceId = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// While alive, the game's data folder is <scratch>/data with the device
// identifier above and a preference store that lives in memory (the
// database's place is taken by a folder, so nothing is written to disk);
// the store starts empty. Ends with the shared store closed.
class FuzzDataFolder {
public:
    FuzzDataFolder();
    ~FuzzDataFolder();
    FuzzDataFolder(const FuzzDataFolder&) = delete;
    FuzzDataFolder& operator=(const FuzzDataFolder&) = delete;

    static std::filesystem::path path();
};

// Inside a FuzzDataFolder, a store that is a file of the input's own, for
// the entries that save: a store in memory keeps no save (nothing of a save
// that is not on the disk stays), so they would check nothing. Gone at the end.
class FuzzFileStore {
public:
    FuzzFileStore();
    ~FuzzFileStore();
    FuzzFileStore(const FuzzFileStore&) = delete;
    FuzzFileStore& operator=(const FuzzFileStore&) = delete;
};

}  // namespace clay::fuzz
