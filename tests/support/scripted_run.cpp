/*
 * Runs programs through the shell and reads back what they leave: an exit code, the two output
 * files and rows of the SQLite store. The script helpers build one JSON object per event through
 * at(), and playScript writes the script to a file, then goes through runGame to runProgram, where
 * the command is started and waited for. Nothing is kept between calls except the files, so two
 * game runs in one folder share the default data folder.
 */
#include "support/scripted_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace clay::testing {
namespace {

// The output of a shell command, whole; "" when it could not be started.
std::string outputOf(const std::string& command) {
    std::string result;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.append(buffer, n);
        ::pclose(pipe);
    }
    return result;
}

// A query on the store's table by the sqlite3 command, the key quoted for SQL.
std::string queryStore(const std::filesystem::path& dataDir, const std::string& select,
                       const std::string& key) {
    // SQL writes a quote inside a string twice, so the key it's becomes it''s and does not end the
    // literal early.
    std::string quoted;
    for (char c : key) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return outputOf("sqlite3 -batch -noheader " + (dataDir / "prefs.sqlite3").string() +
                    " \"SELECT " + select + " FROM prefs WHERE key = '" + quoted + "'\"");
}

}  // namespace

std::string gameBinary() {
    const char* bin = std::getenv("CLAYSPIN_BIN");
    // A variable that is set but empty is still taken as it is.
    return bin ? bin : CLAYSPIN_BINARY_DIR "/clayspin";
}

std::string storeCheckBinary() {
    return CLAYSPIN_BINARY_DIR "/store_check";
}

std::string wholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string at(double t, const std::string& event) {
    std::ostringstream line;
    // at(0.5, "\"key\":\"back\"") gives {"t":0.5,"key":"back"}; the stream's default precision
    // keeps six significant digits of t.
    line << "{\"t\":" << t << "," << event << "}";
    return line.str();
}
std::string tap(double t, const std::string& path) {
    return at(t, "\"tap\":\"" + path + "\"");
}
std::string expect(double t, const std::string& what, const std::string& path) {
    return at(t, "\"expect\":{\"" + what + "\":\"" + path + "\"}");
}
std::string shows(double t, const std::string& path, const std::string& text) {
    return at(t, "\"expect\":{\"text\":\"" + path + "\",\"equals\":\"" + text + "\"}");
}
std::string drag(double t, int x0, int y0, int x1, int y1, double seconds) {
    std::ostringstream e;
    e << "\"drag\":{\"from\":[" << x0 << "," << y0 << "],\"to\":[" << x1 << "," << y1
      << "],\"seconds\":" << seconds << "}";
    return at(t, e.str());
}

ProgramRun runProgram(const std::string& program, const std::string& arguments,
                      const std::filesystem::path& folder, const RunSetup& setup) {
    const auto out = folder / (setup.name + ".out"), err = folder / (setup.name + ".err");
    const std::string command = setup.environment + " timeout " +
                                std::to_string(setup.timeoutSeconds) + " " + program + " " +
                                arguments + " >" + out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    // timeout itself exits with 124 when the limit runs out, so such a run comes back as 124; -1
    // is left for a shell ended by a signal.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, wholeFile(out), wholeFile(err)};
}

ProgramRun runGame(const std::filesystem::path& folder, const std::string& arguments,
                   const RunSetup& setup) {
    const auto data = setup.dataDir.empty() ? folder / "data" : setup.dataDir;
    return runProgram(gameBinary(), "--data-dir " + data.string() + " " + arguments, folder, setup);
}

ProgramRun playScript(const std::filesystem::path& folder, const std::string& script,
                      const std::string& arguments, const RunSetup& setup) {
    const auto file = folder / (setup.name + ".jsonl");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the game opens it.
    std::ofstream(file, std::ios::binary) << script;
    return runGame(
        folder, "--offscreen --fixed-dt 0.02 " + arguments + " --script " + file.string(), setup);
}

ProgramRun playScript(const std::filesystem::path& folder, const std::vector<std::string>& lines,
                      const std::string& arguments, const RunSetup& setup) {
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    return playScript(folder, script, arguments, setup);
}

std::string storedPreference(const std::filesystem::path& dataDir, const std::string& key) {
    std::string value = queryStore(dataDir, "value", key);
    // sqlite3 ends the row with a newline of its own; just one is taken off, so newlines at the
    // end of the value itself stay.
    if (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
}

int storedRows(const std::filesystem::path& dataDir, const std::string& key) {
    // count(*) gives a row even when nothing matches, so an absent key is 0 and -1 means that no
    // number could be read.
    const std::string count = queryStore(dataDir, "count(*)", key);
    int rows = -1;
    return std::sscanf(count.c_str(), "%d", &rows) == 1 ? rows : -1;
}

}  // namespace clay::testing
