// Runs of the real programs of this build for the tests that play them: the
// game binary on a JSON Lines script (--offscreen, a fixed frame time of
// 0.02 s) or on any options, and store_check. A run's script, stdout and
// stderr are files in a folder of the test's own, named for the run; the
// run comes back with its exit code and what it printed. A time limit ends a
// run that never would, so it fails instead of holding up the suite.
// Also what the tests read after a run: a whole file, and a preference as the
// sqlite3 command reads it from the store's table.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace clay::testing {

// The game binary: CLAYSPIN_BIN when set (the suite sets it), else the build folder's.
std::string gameBinary();
// store_check from the same build folder.
std::string storeCheckBinary();

// A whole file's bytes; "" when it cannot be read.
std::string wholeFile(const std::filesystem::path& file);

// The lines of a script. `event` is one member's JSON text, e.g. "\"key\":\"back\"".
std::string at(double t, const std::string& event);
std::string tap(double t, const std::string& path);
// `what` is active, inactive, interactable or notInteractable.
std::string expect(double t, const std::string& what, const std::string& path);
// The text shown at `path` is `text`.
std::string shows(double t, const std::string& path, const std::string& text);
std::string drag(double t, int x0, int y0, int x1, int y1, double seconds);

struct ProgramRun {
    int exitCode = -1;  // -1 when the program did not exit of itself
    std::string out, err;
};

// How a run is made, besides its arguments.
struct RunSetup {
    // Its files in the folder: <name>.out, <name>.err and, for a script, <name>.jsonl.
    std::string name{"run"};
    // The game's data folder; empty: <folder>/data.
    std::filesystem::path dataDir{};
    int timeoutSeconds{300};
    // Words before the command, e.g. "env -u DISPLAY".
    std::string environment{};
};

// `environment timeout <seconds> program arguments`, its stdout and stderr kept in the folder.
ProgramRun runProgram(const std::string& program, const std::string& arguments,
                      const std::filesystem::path& folder, const RunSetup& setup = {});

// The game binary with `--data-dir <data> arguments` (the arguments last, as given).
ProgramRun runGame(const std::filesystem::path& folder, const std::string& arguments,
                   const RunSetup& setup = {});

// The script written to <folder>/<name>.jsonl as it is, and the game run on it with
// `--offscreen --fixed-dt 0.02 arguments --script <file>`.
ProgramRun playScript(const std::filesystem::path& folder, const std::string& script,
                      const std::string& arguments = "", const RunSetup& setup = {});
// The same for a script of lines, each ended with a newline.
ProgramRun playScript(const std::filesystem::path& folder, const std::vector<std::string>& lines,
                      const std::string& arguments = "", const RunSetup& setup = {});

// A preference in the data folder's store as the sqlite3 command reads it; "" when absent.
std::string storedPreference(const std::filesystem::path& dataDir, const std::string& key);
// How many rows of the store hold `key`; -1 when sqlite3 gave no count.
int storedRows(const std::filesystem::path& dataDir, const std::string& key);

}  // namespace clay::testing
