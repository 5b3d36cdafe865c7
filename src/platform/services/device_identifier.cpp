/*
 * Supplies an identifier text that stays the same from run to run. get() caches the text together
 * with its folder and goes to disk through loadOrCreate() when the folder changes; that method
 * accepts a well-formed stored text or makes and stores a random one. Failures to read or write
 * are logged, and the caller still gets an identifier.
 */
#include "platform/services/device_identifier.h"

#include <random>
#include <system_error>

#include "platform/core/log.h"
#include "platform/store/data_folder.h"
#include "platform/store/files.h"

namespace clay {
namespace fs = std::filesystem;

namespace {

constexpr size_t kDigits = 32;
// Far more than an identifier: a larger file is not ours.
constexpr size_t kMaxFileBytes = 4096;

std::string_view trimmed(std::string_view text) {
    // Strips the end only: a final newline does not spoil the length check, while leading blanks
    // make the text malformed.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

bool DeviceIdentifier::isWellFormed(std::string_view text) {
    if (text.size() != kDigits) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string DeviceIdentifier::makeRandom() {
    // The operating system's entropy, not the game's seedable generator: two
    // installations started with the same seed must still differ.
    std::random_device entropy;
    static const char* digits = "0123456789abcdef";
    std::string text;
    text.reserve(kDigits);
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = entropy();
        // Takes the lowest four bits first, so 0x1234abcd adds "dcba4321"; four words of eight
        // digits make the 32.
        for (int i = 0; i < 8; ++i, bits >>= 4) text.push_back(digits[bits & 15]);
    }
    return text;
}

std::string DeviceIdentifier::loadOrCreate(const fs::path& folder) {
    const fs::path file = folder / kFileName;
    std::error_code error;
    if (fs::exists(file, error)) {
        auto text = files::readWholeText(file, kMaxFileBytes);
        if (!text) {
            log::warning("Device identifier cannot be read (" + text.error() +
                         "); using one for this run only");
            // Returns before the write below, because an unreadable file may still hold a good
            // identifier.
            return makeRandom();
        }
        const std::string_view stored = trimmed(*text);
        if (isWellFormed(stored)) return std::string(stored);
        log::warning("Device identifier file " + file.string() +
                     " holds no identifier; making a new one");
    }
    std::string made = makeRandom();
    if (auto written = files::writeAtomic(file, made); !written) {
        log::warning("Device identifier cannot be kept (" + written.error() +
                     "); it lasts for this run only");
    }
    return made;
}

std::string DeviceIdentifier::get() {
    static fs::path folder;
    static std::string identifier;
    const fs::path& current = DataFolder::path();
    // The text is empty until the first call. An identifier that could not be stored is cached
    // too, so it stays the same for as long as the folder does.
    if (identifier.empty() || folder != current) {
        folder = current;
        identifier = loadOrCreate(current);
    }
    return identifier;
}

}  // namespace clay
