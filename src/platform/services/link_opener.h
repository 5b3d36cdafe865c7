// Opening an address in the device's browser or store: SDL_OpenURL hands it
// to the system's handler for its scheme (a browser for https, the store app
// for market: or itms-apps:). A success means something was started, not that
// the page loaded.
//
// Nothing is started unless the game allows it: the session does so only
// for a run in a window without a script. Otherwise (tests, --offscreen runs,
// scripted runs) an address is only recorded and logged as information, so no
// automated run ever starts a browser. Every address that would be opened is
// recorded either way: lastOpened() and openedCount() are the test seam.
//
// An address needs a scheme ("https:", "market:", ...) and may hold no white
// space or control characters; "file:" addresses are refused, since they would
// open local files. A refused address gives a warning and returns false.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace clay {

class LinkOpener {
public:
    // True when the address was handed on (or, not allowed to start anything, recorded).
    static bool open(std::string_view address);

    static void setOpensOnDevice(bool allowed);
    static bool opensOnDevice();

    static const std::string& lastOpened();
    static int openedCount();
    static void resetRecord();

    // "scheme:rest" with a scheme of letters, digits, '+', '-' and '.', starting with a letter.
    static bool isOpenable(std::string_view address);
};

}  // namespace clay
