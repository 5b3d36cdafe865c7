// Two real copies of the game on one data folder: the second is refused
// before it reads or writes anything, and so is store_check; once the first
// is killed, the folder can be played again at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace clay {
namespace {

namespace fs = std::filesystem;

std::string gameBinary() {
    const char* bin = std::getenv("CLAYSPIN_BIN");
    return bin ? bin : CLAYSPIN_BINARY_DIR "/clayspin";
}

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder))
        contents[entry.path().filename().string()] = slurp(entry.path());
    return contents;
}

int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TwoCopies, TheSecondCopyIsRefusedAndWritesNothingUntilTheFirstIsGone) {
    testing::TempFolder folder;
    const fs::path data = folder / "data";
    // A first game that has played (its store, device id and photographs there)...
    ASSERT_EQ(run("timeout 120 " + gameBinary() + " --offscreen --fixed-dt 0.1 --frames 30 " +
                  "--data-dir " + data.string() + " 2>" + (folder / "first.err").string()),
              0)
        << slurp(folder / "first.err");

    // ... started again and left running: it says when it holds the folder.
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        ::dup2(out[1], 2);
        ::close(out[0]);
        const std::string bin = gameBinary(), dir = data.string();
        ::execl(bin.c_str(), bin.c_str(), "--offscreen", "--scene", "empty", "--fixed-dt", "0.02",
                "--log-info", "--data-dir", dir.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(out[1]);
    std::string said;
    char buffer[512];
    while (said.find("is held by this game") == std::string::npos) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<size_t>(n));
    }
    ASSERT_NE(said.find("is held by this game"), std::string::npos) << said;
    const auto before = contentsOf(data);

    const std::string second = gameBinary() + " --offscreen --fixed-dt 0.1 --frames 30 " +
                               "--data-dir " + data.string() + " 2>" +
                               (folder / "second.err").string();
    EXPECT_EQ(run("timeout 120 " + second), 1);
    const std::string refused = slurp(folder / "second.err");
    EXPECT_NE(refused.find("is in use by another running copy of the game (process " +
                           std::to_string(first) + ")"),
              std::string::npos)
        << refused;
    EXPECT_EQ(run("timeout 120 " CLAYSPIN_BINARY_DIR "/store_check " + data.string() + " >" +
                  (folder / "check.json").string() + " 2>/dev/null"),
              2);
    EXPECT_NE(slurp(folder / "check.json").find("\"folderInUse\":true"), std::string::npos)
        << slurp(folder / "check.json");
    EXPECT_EQ(contentsOf(data), before) << "the refused copies wrote nothing";

    ::kill(first, SIGKILL);
    int status = 0;
    ::waitpid(first, &status, 0);
    ::close(out[0]);
    EXPECT_EQ(run("timeout 120 " + second), 0) << "the kernel let go of the killed copy's hold\n"
                                               << slurp(folder / "second.err");
}

}  // namespace
}  // namespace clay
