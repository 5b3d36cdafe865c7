// The run's hold on its data folder (see platform/store/folder_lock.h), taken
// right after the folder is set and before anything reads or writes there. A
// folder that another running copy of the game holds ends the run with exit
// code 1 and nothing written: the log says so, and so does a message box when
// the run has a display (an offscreen run has no one to show it to).
#pragma once

#include "platform/app/options.h"

namespace clay::app {

// False: another copy holds the folder, and the run must end.
bool holdDataFolder(const Options& options);

}  // namespace clay::app
