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
// itself (Base64 of the cipher). Checks: a loaded profile is at level 1 or
// above; an unreadable profile or group record is kept under .unreadable;
// what was saved reads back the same in a fresh owner; a timer fires at most
// once and is then dated now, fires when its stored date lies an hour or more
// past its interval back and not when it lies an hour or more short of it.
void storedRecord(std::span<const std::uint8_t> input);
// A language table: the whole input is resources/Localization/Arabic.json.
// Checks: the manager is ready in Arabic or the English fallback, the
// "Language" choice is kept, every shown text is well-formed UTF-8, and a
// missing key shows as it stands.
void languageTable(std::span<const std::uint8_t> input);
// The remote-settings file. Checks: one completion, answering 200 or 500;
// after a 200 for a JSON object no key is dropped and booleans read back.
void remoteSettings(std::span<const std::uint8_t> input);
// A scripted-run file, parsed and played on a small interface. Checks: parse
// errors name their line, event times are times, a run ends with 0 or 3.
void scriptFile(std::span<const std::uint8_t> input);
// A number text read back; the first eight bytes (little-endian, zero
// filled) also make a number that is abbreviated and read back. Checks: a
// shown number reads back within its rounding.
void numberText(std::span<const std::uint8_t> input);
// The codecs. Checks: what decodes is canonical Base64; a decoded picture has
// a sound size within the limits, PNG re-encodes losslessly, JPEG is opaque
// and re-encodes; the two UTF-8 decoders agree, sanitizing is idempotent and
// no control character survives its removal.
void base64Text(std::span<const std::uint8_t> input);
void pngFile(std::span<const std::uint8_t> input);
void jpegFile(std::span<const std::uint8_t> input);
void utf8Text(std::span<const std::uint8_t> input);
// First byte: the record shape (modulo the number of shapes); the rest is
// its JSON text. Checks: what reads writes, reads again and writes the same
// text; a failed read leaves its target as it was.
void jsonRecord(std::span<const std::uint8_t> input);
// A saved pot's stored record (see pot_scene.h), into the library and onto the wheel.
// Checks: listed exactly when ReadRecord accepts it, the stored text left as
// it was, its photograph inside the data folder, the wheel's shape and height
// finite, and the pot saved again reads back.
void potRecord(std::span<const std::uint8_t> input);
// The same record's price on into the auction and its payout. Checks: the
// sale price is the stored price rounded up (or the 32-bit end), the counter
// never passes it and ends on it, one payout of exactly the price, and the pot
// gone from the list and the index.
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
