// A writer process persists the store in a loop and is killed with SIGKILL at
// random moments. After every kill the store must open on exactly one
// persisted state: the last one the writer reported, or the one after it when
// the kill landed between the commit and the report. Never a mix of two,
// never a damaged file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>
#include <variant>

#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;
using State = std::map<std::string, Value>;

constexpr int kRounds = 80;

// The changes of persist number k, applied to the store or to the model alike.
template <class Apply>
void changesOf(int k, Apply&& apply) {
    apply("seq", Value(k));
    // Sizes vary so that the transactions span differing numbers of pages.
    apply("big", Value(std::string(60000 + (k * 7919) % 190000, static_cast<char>('a' + k % 26))));
    apply("ratio", Value(static_cast<float>(k) / 3.0f));
    apply("slot" + std::to_string(k % 5), Value("value " + std::to_string(k)));
    apply("slot" + std::to_string((k + 2) % 5), std::monostate{});
}

bool clearsFirst(int k) {
    return k % 10 == 0;
}

void applyToModel(State& state, int k) {
    if (clearsFirst(k)) state.clear();
    changesOf(k, [&](const std::string& key, auto value) {
        if constexpr (std::is_same_v<decltype(value), std::monostate>) {
            state.erase(key);
        } else {
            state[key] = value;
        }
    });
}

void applyToStore(PreferenceStore& store, int k) {
    if (clearsFirst(k)) store.deleteAll();
    changesOf(k, [&](const std::string& key, auto value) {
        if constexpr (std::is_same_v<decltype(value), std::monostate>) {
            store.deleteKey(key);
        } else {
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) store.setInt(key, v);
                    if constexpr (std::is_same_v<T, float>) store.setFloat(key, v);
                    if constexpr (std::is_same_v<T, std::string>) store.setString(key, v);
                },
                value);
        }
    });
}

bool holds(const PreferenceStore& store, const State& state) {
    if (store.size() != state.size()) return false;
    for (const auto& entry : state) {
        const std::string& key = entry.first;
        if (!store.hasKey(key)) return false;
        const bool same = std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) return store.getInt(key, v + 1) == v;
                if constexpr (std::is_same_v<T, float>) return store.getFloat(key, v + 1.0f) == v;
                if constexpr (std::is_same_v<T, std::string>)
                    return store.getString(key, v + "?") == v;
            },
            entry.second);
        if (!same) return false;
    }
    return true;
}

// The writer: persists change after change and reports each persist's number.
[[noreturn]] void runWriter(const fs::path& file, int reportPipe) {
    PreferenceStore store(file);
    int k = store.getInt("seq", 0);
    for (;;) {
        ++k;
        applyToStore(store, k);
        if (!store.persist()) _exit(3);
        if (write(reportPipe, &k, sizeof k) != static_cast<ssize_t>(sizeof k)) _exit(4);
    }
}

// Busy work of a random length, so that kills land anywhere in a persist
// (no sleeping: only the order of events matters, not the time).
void spin(unsigned steps) {
    volatile unsigned sink = 0;
    for (unsigned i = 0; i < steps; ++i) sink = sink + i;
}

bool readReport(int pipe, int& k) {
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&k);
    while (got < sizeof k) {
        const ssize_t n = read(pipe, bytes + got, sizeof k - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

TEST(PreferenceStoreCrashSafety, AWriterKilledAtRandomLeavesExactlyOnePersistedState) {
    testing::TempFolder folder;
    const fs::path file = folder / PreferenceStore::kFileName;
    std::mt19937 random(20250307);
    State persisted;  // the model of what the file holds
    int persistedNumber = 0;
    int commitsBeforeReport = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(fds[0]);
            runWriter(file, fds[1]);
        }
        close(fds[1]);

        // Let it report a random number of persists (none: the kill may land
        // while it opens the store), then wait a random moment more.
        const int wanted = static_cast<int>(random() % 12);
        int reported = persistedNumber;
        for (int i = 0; i < wanted; ++i) ASSERT_TRUE(readReport(fds[0], reported));
        spin(random() % 2'000'000);
        ASSERT_EQ(kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writer stopped by itself with " << WEXITSTATUS(status);
        // Reports written after the last one we read still count.
        for (int k; readReport(fds[0], k);) reported = k;
        close(fds[0]);

        State expected = persisted;
        for (int k = persistedNumber + 1; k <= reported; ++k) applyToModel(expected, k);
        State oneMore = expected;
        applyToModel(oneMore, reported + 1);

        log::LogCapture capture;
        PreferenceStore store(file);
        EXPECT_TRUE(capture.lines().empty()) << capture.lines().front().text;
        const int found = store.getInt("seq", 0);
        if (found == reported) {
            ASSERT_TRUE(holds(store, expected)) << "state " << found << " is not whole";
            persisted = std::move(expected);
        } else {
            ASSERT_EQ(found, reported + 1) << "after reports up to " << reported;
            ASSERT_TRUE(holds(store, oneMore)) << "state " << found << " is not whole";
            persisted = std::move(oneMore);
            ++commitsBeforeReport;
        }
        persistedNumber = found;
    }
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
            << entry.path();
    }
    RecordProperty("persists", persistedNumber);
    RecordProperty("commitsBeforeReport", commitsBeforeReport);
}

}  // namespace
}  // namespace clay

namespace clay {
namespace {

// The fault-injection seam: the process dies right after the chosen persist,
// and the file holds that persist and nothing after it.
TEST(PreferenceStoreCrashSafety, AKillAfterTheNthPersistEndsTheProcessWithThatPersistOnDisk) {
    testing::TempFolder folder;
    const fs::path file = folder / PreferenceStore::kFileName;
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        PreferenceStore::setKillAfterPersist(PreferenceStore::persistCount() + 3);
        PreferenceStore store(file);
        for (int k = 1; k <= 5; ++k) {
            store.setInt("seq", k);
            store.persist();
            if (k == 1) store.persist();  // nothing pending: not a persist that reaches the file
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    PreferenceStore store(file);
    EXPECT_EQ(store.getInt("seq", 0), 3);
}

}  // namespace
}  // namespace clay
