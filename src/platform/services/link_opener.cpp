/*
 * Checks an address by its text alone, then records it and, if the switch is on, passes it to SDL.
 * The switch, the last address and the count live in one record for the whole process, and
 * resetRecord leaves the switch as it was.
 */
#include "platform/services/link_opener.h"

#include <SDL.h>

#include <cctype>

#include "platform/core/log.h"

namespace clay {
namespace {
struct Record {
    bool opensOnDevice = false;
    std::string last;
    int count = 0;
};

Record& record() {
    static Record r;
    return r;
}

bool isSchemeCharacter(char c) {
    // The cast matters: isalnum is undefined for a negative char, which a byte above 0x7F can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

bool LinkOpener::isOpenable(std::string_view address) {
    const auto colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(address[0]))) return false;
    for (size_t i = 0; i < colon; ++i)
        if (!isSchemeCharacter(address[i])) return false;
    // A bare scheme such as "https:" has nothing to open.
    if (colon + 1 == address.size()) return false;
    for (const char c : address) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so unescaped UTF-8 is accepted.
        if (u <= 0x20 || u == 0x7F) return false;
    }
    // Lowered first, so that "FILE:" is refused as well.
    return lowered(address.substr(0, colon)) != "file";
}

bool LinkOpener::open(std::string_view address) {
    if (!isOpenable(address)) {
        log::warning("The address \"" + std::string(address.substr(0, 200)) +
                     "\" was not opened: it is not a web or store address");
        return false;
    }
    // Recorded before SDL is tried, so an address that SDL fails to open still counts.
    Record& r = record();
    r.last = std::string(address);
    ++r.count;
    if (!r.opensOnDevice) {
        log::info("Would open " + r.last);
        return true;
    }
    if (SDL_OpenURL(r.last.c_str()) != 0) {
        log::warning("The address " + r.last + " could not be opened: " + SDL_GetError());
        return false;
    }
    return true;
}

void LinkOpener::setOpensOnDevice(bool allowed) {
    record().opensOnDevice = allowed;
}

bool LinkOpener::opensOnDevice() {
    return record().opensOnDevice;
}

const std::string& LinkOpener::lastOpened() {
    return record().last;
}

int LinkOpener::openedCount() {
    return record().count;
}

void LinkOpener::resetRecord() {
    record().last.clear();
    record().count = 0;
}

}  // namespace clay
