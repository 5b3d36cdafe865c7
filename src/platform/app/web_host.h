// The browser's host of a session (the WebAssembly build only). The page's
// animation-frame callback drives the session: nothing blocks, nothing waits.
//
// runGameInBrowser() mounts the data folder's parent (/libsdl, where SDL keeps
// the per-user folder in a browser) on the browser's IndexedDB and starts the
// animation-frame loop at once; the session opens on the first frame after
// the stored files have arrived from IndexedDB. After every frame in which the
// preference store persisted, the folder is flushed back to IndexedDB (one
// flush at a time; a persist during a flush flushes again after it), so a tab
// closed after a persist has lost nothing of it. When the run ends the session
// closes, the folder is flushed once more, and the page's
// Module.onGameEnded(code) hears the exit code.
//
// main() returns at once with 0 in the browser: the loop lives on.
#pragma once

#include "platform/app/game_setup.h"
#include "platform/app/options.h"

namespace clay::app {

int runGameInBrowser(const Options& options, const GameSetup& setup);

}  // namespace clay::app
