// The device's unique identifier text: 32 lowercase hexadecimal digits of a
// random 128-bit number, made on the first start of an installation and kept
// in the data folder as "device-id", so every later start reads the same text.
// A file that holds something else is replaced by a new identifier (with a
// warning); a file that cannot be read, or a new identifier that cannot be
// written, leaves an identifier that lasts for this run only (with a warning)
// and the file as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace clay {

class DeviceIdentifier {
public:
    static constexpr const char* kFileName = "device-id";

    // The identifier of the current data folder (read once per folder).
    static std::string get();
    // Reads or creates the identifier kept in the given folder.
    static std::string loadOrCreate(const std::filesystem::path& folder);
    static bool isWellFormed(std::string_view text);
    static std::string makeRandom();
};

}  // namespace clay
