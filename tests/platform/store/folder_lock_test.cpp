/*
 * Checks that one hold on a folder shuts out later takes, in the same process as well as from
 * another, and that the hold ends with its holder. A take does not wait: it returns an object
 * whose state, holder and problem text tell how it went. The hold passes along with a move and is
 * given up at scope exit or, after SIGKILL, by the kernel. A symlink standing where the lock file
 * belongs is renamed, and the folder is then taken as usual.
 */
#include "platform/store/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

using testing::TempFolder;

TEST(FolderLock, OneHolderAtATimeAndAKilledHolderLetsGo) {
    TempFolder folder;
    {
        FolderLock first = FolderLock::take(folder.path());
        ASSERT_TRUE(first.held()) << first.problem();
        // The same process asks again, so the lock has to refuse its own pid too, not just other
        // processes.
        const FolderLock second = FolderLock::take(folder.path());
        EXPECT_EQ(second.state(), FolderLock::State::InUseElsewhere);
        EXPECT_EQ(second.holder(), ::getpid());
        EXPECT_NE(second.problem().find("is in use by another running copy of the game (process " +
                                        std::to_string(::getpid()) + ")"),
                  std::string::npos)
            << second.problem();
        FolderLock moved = std::move(first);
        EXPECT_TRUE(moved.held());
        EXPECT_FALSE(FolderLock::take(folder.path()).held()) << "a moved hold still holds";
    }
    EXPECT_TRUE(FolderLock::take(folder.path()).held()) << "a holder that went lets go";

    // Another process holds the folder, then is killed while it holds it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FolderLock held = FolderLock::take(folder.path());
        // The parent's read blocks until this byte comes, so it looks at the folder only after the
        // child has tried to take it. A failed take sends 'n' instead of leaving the parent
        // waiting.
        const char answer = held.held() ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        for (;;) ::pause();
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    const FolderLock whileItRuns = FolderLock::take(folder.path());
    EXPECT_EQ(whileItRuns.state(), FolderLock::State::InUseElsewhere);
    EXPECT_EQ(whileItRuns.holder(), child);
    ::kill(child, SIGKILL);
    // kill() only sends the signal. Waiting for the child's end before the next take makes sure
    // the kernel has already closed its files.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(FolderLock::take(folder.path()).held()) << "the kernel let go of a killed holder";
}

TEST(FolderLock, ALinkInPlaceOfTheLockFileIsMovedAsideAndNotFollowed) {
    TempFolder folder, outside;
    const auto link = folder / FolderLock::kFileName;
    std::filesystem::create_symlink(outside / "elsewhere", link);
    log::LogCapture capture;
    const FolderLock lock = FolderLock::take(folder.path());
    EXPECT_TRUE(lock.held()) << lock.problem();
    EXPECT_FALSE(std::filesystem::exists(outside / "elsewhere")) << "nothing made where it led";
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "clayspin.lock.corrupt"));
    EXPECT_TRUE(capture.contains("is a link"));
}

}  // namespace
}  // namespace clay
