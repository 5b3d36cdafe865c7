/*
 * Runs the session as a small state machine on the browser's callback, with one heap-allocated
 * WebHost carrying the state between calls. A call returns early while storage is loading; the one
 * that opens the session goes straight on to its first frame. Both a failed open and the end of
 * the run leave through finish().
 */
#include "platform/app/web_host.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <cstdint>
#include <memory>

#include "platform/app/session.h"
#include "platform/store/preference_store.h"

namespace clay::app {
namespace {

struct WebHost {
    WebHost(const Options& options, const GameSetup& setup) : session(options, setup) {}
    Session session;
    bool opened = false;
    std::int64_t flushedPersists = 0;  // what open() persisted is flushed after the first frame
};

// The storage glue is the page's JavaScript (web_storage.js).
void mountStorage() {
    EM_ASM({ Module.clayspinMountStorage(); });
}

bool storageReady() {
    return EM_ASM_INT({ return Module.clayspinStorageReady ? 1 : 0; }) != 0;
}

void flushStorage() {
    EM_ASM({ Module.clayspinFlushStorage(); });
}

// The loop is cancelled first so that no later callback receives the deleted host. Flushing after
// close() includes what closing wrote. Callers must return without touching the host again.
void finish(WebHost* host) {
    emscripten_cancel_main_loop();
    const int code = host->session.close();
    flushStorage();
    delete host;
    EM_ASM(
        {
            if (Module.onGameEnded) Module.onGameEnded($0);
        },
        code);
}

void frameCallback(void* arg) {
    auto* host = static_cast<WebHost*>(arg);
    if (!host->opened) {
        if (!storageReady()) return;
        host->opened = true;
        if (!host->session.open()) {
            finish(host);
            return;
        }
        EM_ASM({
            if (Module.onGameStarted) Module.onGameStarted();
        });
    }
    const bool more = host->session.frame();
    if (PreferenceStore::persistCount() != host->flushedPersists) {
        host->flushedPersists = PreferenceStore::persistCount();
        flushStorage();
    }
    if (!more) finish(host);
}

}  // namespace

int runGameInBrowser(const Options& options, const GameSetup& setup) {
    mountStorage();
    // The host must outlive this function, so ownership passes to the loop's argument and ends in
    // finish().
    auto host = std::make_unique<WebHost>(options, setup);
    // 0 frames a second: the browser's animation frames; no simulated endless loop.
    emscripten_set_main_loop_arg(frameCallback, host.release(), 0, 0);
    return 0;
}

}  // namespace clay::app

#endif
