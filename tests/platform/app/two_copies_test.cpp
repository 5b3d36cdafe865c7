// Two real copies of the game on one data folder: the second is refused
// before it reads or writes anything, and so is store_check; once the first
// is killed, the folder can be played again at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/scripted_run.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

namespace fs = std::filesystem;

using testing::gameBinary;
using testing::wholeFile;

// Every file of the folder with its bytes.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder))
        contents[entry.path().filename().string()] = wholeFile(entry.path());
    return contents;
}

// A game that plays 30 frames of 0.1 s on the data folder; its files in `folder` under `name`.
testing::ProgramRun playThirtyFrames(const fs::path& folder, const std::string& name) {
    return testing::runGame(folder, "--offscreen --fixed-dt 0.1 --frames 30",
                            {.name = name, .timeoutSeconds = 120});
}

TEST(TwoCopies, TheSecondCopyIsRefusedAndWritesNothingUntilTheFirstIsGone) {
    testing::TempFolder folder;
    const fs::path data = folder / "data";
    // A first game that has played (its store, device id and photographs there)...
    const testing::ProgramRun played = playThirtyFrames(folder.path(), "first");
    ASSERT_EQ(played.exitCode, 0) << played.err;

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

    const testing::ProgramRun refused = playThirtyFrames(folder.path(), "second");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("is in use by another running copy of the game (process " +
                               std::to_string(first) + ")"),
              std::string::npos)
        << refused.err;
    const testing::ProgramRun check =
        testing::runProgram(testing::storeCheckBinary(), data.string(), folder.path(),
                            {.name = "check", .timeoutSeconds = 120});
    EXPECT_EQ(check.exitCode, 2);
    EXPECT_NE(check.out.find("\"folderInUse\":true"), std::string::npos) << check.out;
    EXPECT_EQ(contentsOf(data), before) << "the refused copies wrote nothing";

    ::kill(first, SIGKILL);
    int status = 0;
    ::waitpid(first, &status, 0);
    ::close(out[0]);
    const testing::ProgramRun again = playThirtyFrames(folder.path(), "second");
    EXPECT_EQ(again.exitCode, 0) << "the kernel let go of the killed copy's hold\n" << again.err;
}

}  // namespace
}  // namespace clay
