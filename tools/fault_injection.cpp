// Fault injection (a developer's tool, not shipped):
//   build/fault_injection [--seconds S | --rounds N] [--seed N] [--keep DIR]
//                         [--damage-only | --no-damage]
// Kill rounds: plays a scripted offscreen play-through of the game that
// saves, retakes and sells pots, at a fixed frame time, and kills it with
// SIGKILL: odd rounds at a random moment, even rounds right after one of the
// store's persists (the game's --kill-after-persist, dealt from a shuffled
// deck of every persist a whole play-through makes), so the instants between
// two persists, which a random moment all but never hits, are reached in turn.
// After each kill it checks the data folder with store_check (the game's own
// store, loader and profile code) and starts the next round on the same
// folder. A round checks:
//   - the store opens in place, every index entry names a whole record that
//     the loader lists, every listed photograph is there, the profile reads;
//   - every pot the game had reported saved ("Saved the pot N ..." once the
//     persist was done) and not sold is listed under its name: else it is lost;
//   - no pot reported sold is listed again;
//   - the coins (balance plus container) grew by exactly the sale prices of
//     the pots that left the library: more is a sale that paid and kept the
//     pot, less one that sold it unpaid.
// Every sixth round a second copy of the game starts on the same folder at
// the same moment: one of the two must be refused ("in use by another running
// copy", exit 1, nothing written) and the other plays the round. A round hangs
// when the game uses four times the CPU time of the uninterrupted road (the
// wall clock only backs that up), so a loaded machine makes no false hangs.
// Every start of the game counts as an opening, and the 100th of a version on
// one day blocks it for good: the rounds run on the game's injectable clock
// (--clock), a new day (at noon UTC) every 90 starts.
// Damage runs (after the kill rounds): a folder with saved pots, photographs
// and a profile is damaged in one way at a time (the database cut short,
// garbage in a record, a photograph deleted, a photograph path outside the
// folder, malformed remote settings, a broken language table in a copy of
// the resources, an index entry deleted, another device-id, two rows under
// one key, that rescue killed after each of its four steps, a full disk
// during a save and during the rescue, a link in place of the store and of a
// photograph); the game must start, play the whole play-through, say what it
// skipped (in one warning more than on the sound folder, where the case is
// one thing skipped), and keep the rest: every pot and coin not expected to
// go, reported as pots lost and coins lost.
// Exit code 0 when every check held, 1 otherwise (the faults are printed),
// 2 for a bad command line or a tool that cannot run.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "economy/profile.h"
#include "platform/services/clock.h"
#include "platform/store/data_folder.h"
#include "platform/store/preference_store.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// ---- the play-throughs -------------------------------------------------------------

// With the whole game (consent given before, see prepareFolder): a new pot
// (a pot in progress that a killed round left is given up for it), shaped, fired, photographed and
// saved, its photograph retaken, sold from the library, the coins collected, and the game quit from
// the main menu.
const char* const kMainGameScript = R"({"t":1.5,"tap":"NewPotButton"}
{"t":2.2,"tapIfShown":"NewPotYesButton"}
{"t":3,"drag":{"from":[120,260],"to":[60,260],"seconds":0.5}}
{"t":4.5,"tap":"FireButton"}
{"t":12.5,"tap":"CameraButton"}
{"t":14.5,"tap":"SaveButton"}
{"t":16,"tap":"PotNameField"}
{"t":16.2,"text":"Kiln pot"}
{"t":16.6,"tap":"SaveToLibraryButton"}
{"t":19.5,"tap":"RetakePhotoButton"}
{"t":21.5,"tap":"SaveButton"}
{"t":24.5,"tap":"SellOpenButton"}
{"t":25.5,"tap":"SellButton"}
{"t":56,"tap":"CollectButton"}
{"t":58.5,"tap":"QuitButton"}
{"t":59.5,"tap":"QuitYesButton"}
)";

struct Scenario {
    std::string script;          // file: the whole road
    std::string sellOldest;      // file
    std::string remoteSettings;  // file
};

// The player has agreed to the terms and was asked for a rating already, and
// the remote settings show no advertisement: nothing covers the road.
const char* const kRemoteSettings =
    R"({"googleplay_has_banner": false, "googleplay_interstitial_in_offset": -1})";

// The player is also far past the levels the road's lumps reach in any run,
// every level reward collected, so no level-up pop-up covers the road's taps.
constexpr int kPlayerLevel = 30;

bool prepareProfile(const fs::path& folder) {
    if (!clay::DataFolder::set(folder)) return false;
    bool saved = false;
    {
        clay::Profile player;
        player.LoadProfile();
        player.SetCurrentLevel(kPlayerLevel);
        player.userSave().levelUpCollected.assign(kPlayerLevel, true);
        player.SaveProfile();
        saved = clay::PreferenceStore::shared().persist() &&
                clay::PreferenceStore::shared().hasKey(clay::Profile::kPreferenceKey);
    }
    clay::PreferenceStore::closeShared();
    clay::DataFolder::clear();
    return saved;
}

bool prepareFolder(const fs::path& folder) {
    fs::create_directories(folder);
    {
        clay::PreferenceStore store(folder / clay::PreferenceStore::kFileName);
        store.setInt("userAgreedGDPR", 1);
        store.setInt("RateUs", 2);
        if (!store.persist()) return false;
    }
    return prepareProfile(folder);
}

// A road for a library that has grown (kills leave the pots of unfinished
// roads behind), run to its end between kill rounds: the two oldest pots sold
// from the library, the coins collected after each.
const char* const kSellOldestScript = R"({"t":1.5,"tap":"LibraryButton"}
{"t":5,"tap":"LibraryEntry0"}
{"t":6.5,"tap":"SellOpenButton"}
{"t":7.5,"tap":"SellButton"}
{"t":38,"tap":"CollectButton"}
{"t":41,"tap":"LibraryButton"}
{"t":44.5,"tap":"LibraryEntry0"}
{"t":46,"tap":"SellOpenButton"}
{"t":47,"tap":"SellButton"}
{"t":78,"tap":"CollectButton"}
{"t":80.5,"tap":"QuitButton"}
{"t":81.5,"tap":"QuitYesButton"}
)";
// From this many pots in the library, a round sells the oldest.
constexpr size_t kLibraryKept = 10;

// ---- processes -------------------------------------------------------------

struct Run {
    bool killed = false;
    int exitCode = -1;
    double seconds = 0.0;     // wall clock
    double cpuSeconds = 0.0;  // the program's own CPU time, every thread of it
    std::string log;          // stderr
};

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A program to run: its command, where its stdout and stderr go, and when it
// is killed with SIGKILL (seconds of wall clock; never when negative).
struct Command {
    std::vector<std::string> argv;
    fs::path out, err;
    double killAfter = -1.0;
};

// How long a run may take before it counts as hung. The limit is CPU time of
// the game: on a loaded machine a run takes longer on the wall clock, not in
// CPU, so a busy machine no longer makes false hangs. A run that waits
// without using the CPU is caught by the wall clock, far later.
struct Limits {
    double cpuSeconds = 600.0;
    double wallSeconds = 3600.0;
};

pid_t spawn(const Command& command) {
    const pid_t child = fork();
    if (child == 0) {
        const int o = open(command.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(command.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0) _exit(127);
        dup2(o, 1);
        dup2(e, 2);
        std::vector<char*> args;
        for (const auto& a : command.argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    return child;
}

// The CPU time a running process has used so far (all its threads), from /proc.
double cpuSecondsOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long ticks = 0;
    // Fields 3 to 13 come first; utime and stime are 14 and 15.
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14) ticks += std::strtoull(field.c_str(), nullptr, 10);
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Runs the programs side by side and waits for them all. Returns what
// happened to each, in order.
std::vector<Run> runTogether(const std::vector<Command>& commands, Limits limits = {}) {
    std::vector<Run> runs(commands.size());
    std::vector<pid_t> children;
    const auto start = std::chrono::steady_clock::now();
    for (const auto& command : commands) children.push_back(spawn(command));
    size_t running = children.size();
    while (running > 0) {
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i] <= 0) continue;
            int status = 0;
            rusage usage{};
            pid_t done = wait4(children[i], &status, WNOHANG, &usage);
            const bool killNow = commands[i].killAfter >= 0.0 && elapsed >= commands[i].killAfter;
            const bool hung = elapsed >= limits.wallSeconds ||
                              (done == 0 && cpuSecondsOf(children[i]) >= limits.cpuSeconds);
            if (done == 0 && (killNow || hung)) {
                kill(children[i], SIGKILL);
                done = wait4(children[i], &status, 0, &usage);
                runs[i].killed = killNow;
                if (!killNow) runs[i].exitCode = 124;  // hung: over the limit
            }
            if (done != children[i]) continue;
            if (!runs[i].killed && runs[i].exitCode != 124)
                runs[i].exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            runs[i].seconds = elapsed;
            runs[i].cpuSeconds =
                static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            runs[i].log = slurp(commands[i].err);
            children[i] = 0;
            --running;
        }
        if (running > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return runs;
}

// One program; see runTogether.
Run runProgram(const std::vector<std::string>& argv, const fs::path& out, const fs::path& err,
               double killAfter, Limits limits = {}) {
    return runTogether({Command{argv, out, err, killAfter}}, limits).front();
}

// ---- what the game reported -------------------------------------------------------

struct Reported {
    std::map<std::string, std::pair<std::string, double>> saved;  // id -> name, price
    std::map<std::string, long long> sold;                        // id -> coins paid
    int rewrites = 0;
    std::vector<std::string> warnings;
};

Reported readLog(const std::string& log) {
    Reported r;
    std::istringstream lines(log);
    std::string line;
    const std::string saved = "[info] Saved the pot ", sold = "[info] Sold the pot ";
    while (std::getline(lines, line)) {
        if (line.rfind("[warning] ", 0) == 0) r.warnings.push_back(line.substr(10));
        if (line.rfind("[info] Rewrote the pot ", 0) == 0) ++r.rewrites;
        if (line.rfind(saved, 0) == 0) {
            // Saved the pot 3 "name" at the price 57.2
            const std::string rest = line.substr(saved.size());
            const size_t space = rest.find(' ');
            const size_t open = rest.find('"'), close = rest.rfind('"');
            const size_t price = rest.rfind(' ');
            if (space == std::string::npos || close <= open) continue;
            r.saved[rest.substr(0, space)] = {rest.substr(open + 1, close - open - 1),
                                              std::atof(rest.c_str() + price + 1)};
        }
        if (line.rfind(sold, 0) == 0 && line.find(" coins") != std::string::npos) {
            // Sold the pot 3 "name" for 57 coins
            const std::string rest = line.substr(sold.size());
            const size_t forAt = rest.rfind(" for ");
            r.sold[rest.substr(0, rest.find(' '))] = std::atoll(rest.c_str() + forAt + 5);
        }
    }
    return r;
}

// ---- the tool ------------------------------------------------------------------

struct Tool {
    fs::path game, checker, work, data;
    Scenario scenario;
    std::mt19937 random;
    int starts = 0;
    std::vector<std::string> faults;

    // A new day at noon every 90 starts, far from today, so no earlier run's
    // openings count.
    std::string clockFor(int start) const {
        const auto day = clay::utcTime(2030, 1, 1, 12) + std::chrono::hours(24 * (start / 90));
        return clay::Clock::isoText(day);
    }

    std::vector<std::string> gameCommand(const fs::path& exe, const fs::path& folder, int seed,
                                         bool sellOldest = false, long long killAfterPersist = 0) {
        std::vector<std::string> argv = {exe.string(),
                                         "--offscreen",
                                         "--fixed-dt",
                                         "0.1",
                                         "--size",
                                         "270x480",
                                         "--data-dir",
                                         folder.string(),
                                         "--script",
                                         sellOldest ? scenario.sellOldest : scenario.script,
                                         "--log-info",
                                         "--seed",
                                         std::to_string(seed),
                                         "--clock",
                                         clockFor(starts++),
                                         "--remote-settings",
                                         scenario.remoteSettings};
        if (killAfterPersist > 0) {
            argv.push_back("--kill-after-persist");
            argv.push_back(std::to_string(killAfterPersist));
        }
        return argv;
    }

    // store_check's report; a null value when it did not run.
    Json check(const fs::path& folder, int& exitCode) {
        const Run run = runProgram({checker.string(), folder.string()}, work / "check.json",
                                   work / "check.log", -1.0, Limits{120.0, 1200.0});
        exitCode = run.exitCode;
        const Json report = Json::parse(slurp(work / "check.json"), nullptr, false);
        return report.is_discarded() ? Json() : report;
    }

    void fault(const std::string& what) {
        faults.push_back(what);
        std::printf("FAULT: %s\n", what.c_str());
        std::fflush(stdout);
    }
};

long long coinsOf(const Json& report) {
    return report["profile"]["coins"].get<long long>() +
           report["profile"]["container"].get<long long>();
}

std::map<std::string, std::pair<std::string, double>> listedOf(const Json& report) {
    std::map<std::string, std::pair<std::string, double>> listed;
    for (const auto& pot : report["listed"])
        listed[pot["id"].get<std::string>()] = {pot["name"].get<std::string>(),
                                                pot["price"].get<double>()};
    return listed;
}

// The auction pays the stored price rounded up.
long long salePrice(double price) {
    return price < 0.0 || std::isnan(price) ? 0 : static_cast<long long>(std::ceil(price));
}

struct KillFigures {
    int rounds = 0, kills = 0, persistKills = 0, cleanEnds = 0, saved = 0, sold = 0, rewrites = 0,
        lost = 0, maintenance = 0, twoCopies = 0;
    long long coinsLost = 0;
};

// Of two copies started together on one folder, the one that was refused:
// it exited with 1 and said that the folder is in use. -1 when none was.
int refusedOf(const std::vector<Run>& runs) {
    for (size_t i = 0; i < runs.size(); ++i)
        if (runs[i].exitCode == 1 &&
            runs[i].log.find("is in use by another running copy of the game") != std::string::npos)
            return static_cast<int>(i);
    return -1;
}

KillFigures killRounds(Tool& tool, double seconds, int rounds) {
    KillFigures figures;
    if (!prepareFolder(tool.data)) {
        tool.fault("the data folder " + tool.data.string() + " cannot be prepared");
        return figures;
    }
    // One whole run first: how long the play-through lasts, so kills land anywhere in it.
    const Run whole = runProgram(tool.gameCommand(tool.game, tool.data, 1), tool.work / "out.log",
                                 tool.work / "round.log", -1.0, Limits{300.0, 1800.0});
    if (whole.exitCode != 0) {
        tool.fault("the uninterrupted play-through exited with " + std::to_string(whole.exitCode) +
                   ":\n" + whole.log);
        return figures;
    }
    int checkExit = 0;
    Json before = tool.check(tool.data, checkExit);
    if (before.is_null() || checkExit != 0) {
        tool.fault("the folder of the uninterrupted play-through does not check: " + before.dump());
        return figures;
    }
    const Reported first = readLog(whole.log);
    figures.saved += static_cast<int>(first.saved.size());
    figures.sold += static_cast<int>(first.sold.size());
    // How many persists a whole road makes: a persist round kills right after one of them.
    long long persists = 0;
    if (const size_t at = whole.log.rfind("The store persisted "); at != std::string::npos)
        persists = std::atoll(whole.log.c_str() + at + std::strlen("The store persisted "));
    std::printf("play-through: %.1f s, %lld persists, %zu saves, %zu sales, %d rewrites\n",
                whole.seconds, persists, first.saved.size(), first.sold.size(), first.rewrites);
    std::fflush(stdout);

    std::set<std::string> soldEver;
    for (const auto& [id, coins] : first.sold) soldEver.insert(id);
    std::vector<long long> deck;
    const auto begin = std::chrono::steady_clock::now();
    std::uniform_real_distribution<double> moment(0.0, whole.seconds);
    // A round that takes far more CPU than the whole play-through did has hung
    // (CPU time, so that a loaded machine does not make false hangs); the
    // wall clock only catches a run that waits for ever.
    const Limits hung{std::max(60.0, 4.0 * whole.cpuSeconds),
                      std::max(600.0, 20.0 * whole.seconds)};
    for (int round = 1;; ++round) {
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (rounds > 0 ? round > rounds : elapsed >= seconds) break;
        // Odd rounds kill at a random moment; even ones right after a persist, dealt
        // from a shuffled deck of all of them, so every gap between two persists (a
        // payout and its sale, "Preview" and its save) is reached in turn.
        // A grown library is first brought back down by a road that runs to its end.
        const bool sellOldest = before["listed"].size() >= kLibraryKept;
        const bool atPersist = !sellOldest && persists > 0 && round % 2 == 0;
        if (atPersist && deck.empty()) {
            for (long long p = 1; p <= persists; ++p) deck.push_back(p);
            std::shuffle(deck.begin(), deck.end(), tool.random);
        }
        long long persist = 0;
        if (atPersist) {
            persist = deck.back();
            deck.pop_back();
        }
        const double killAt = atPersist || sellOldest ? -1.0 : moment(tool.random);
        // Every sixth round a second copy of the game starts on the folder at
        // the same moment: one of the two must be refused, write nothing and
        // say why, and the other plays the round.
        const bool twoCopies = !sellOldest && round % 6 == 3;
        std::vector<Command> commands = {
            {tool.gameCommand(tool.game, tool.data, round + 1, sellOldest, persist),
             tool.work / "out.log", tool.work / "round.log", killAt}};
        if (twoCopies)
            commands.push_back({tool.gameCommand(tool.game, tool.data, round + 5001),
                                tool.work / "second.out", tool.work / "second.log", -1.0});
        const std::vector<Run> runs = runTogether(commands, hung);
        Run run = runs.front();
        if (twoCopies) {
            ++figures.twoCopies;
            const int refused = refusedOf(runs);
            if (refused < 0) {
                tool.fault("round " + std::to_string(round) +
                           ": two copies of the game ran on one folder:\n" + runs[0].log +
                           "\n--- the second ---\n" + runs[1].log);
            } else {
                // Both started at once: the one that won may be either.
                run = runs[refused == 0 ? 1 : 0];
            }
        }
        if (sellOldest) {
            ++figures.maintenance;
        } else {
            ++figures.rounds;
        }
        const bool killedItself = atPersist && run.exitCode == 128 + SIGKILL;
        if (run.killed || killedItself) {
            ++figures.kills;
            if (killedItself) ++figures.persistKills;
        } else if (run.exitCode == 0) {
            if (!sellOldest) ++figures.cleanEnds;
        } else {
            tool.fault("round " + std::to_string(round) + ": the game exited with " +
                       std::to_string(run.exitCode) + ":\n" + run.log);
        }
        const Reported reported = readLog(run.log);
        figures.saved += static_cast<int>(reported.saved.size());
        figures.sold += static_cast<int>(reported.sold.size());
        figures.rewrites += reported.rewrites;

        const Json after = tool.check(tool.data, checkExit);
        const std::string where =
            "round " + std::to_string(round) +
            (sellOldest  ? " (selling the two oldest)"
             : atPersist ? " (killed after persist " + std::to_string(persist) + ")"
                         : " (killed after " + std::to_string(killAt).substr(0, 5) + " s)");
        if (after.is_null()) {
            tool.fault(where + ": store_check did not report");
            break;
        }
        if (checkExit != 0) tool.fault(where + ": the folder does not check: " + after.dump());
        const auto listed = listedOf(after);
        const auto listedBefore = listedOf(before);
        std::set<std::string> soldOnDisk;
        for (const auto& id : after["sold"]) soldOnDisk.insert(id.get<std::string>());
        for (const auto& [id, pot] : reported.saved) {
            // Sold after it was saved (the kill may have cut the report of the sale short):
            // the coins below must show its price.
            if (reported.sold.contains(id) || soldOnDisk.contains(id)) continue;
            const auto found = listed.find(id);
            if (found == listed.end() || found->second.first != pot.first) {
                ++figures.lost;
                tool.fault(where + ": the pot " + id + " \"" + pot.first +
                           "\" was saved and is not listed");
            }
        }
        for (const auto& [id, pot] : listedBefore) {
            if (!listed.contains(id) && !soldOnDisk.contains(id)) {
                ++figures.lost;
                tool.fault(where + ": the pot " + id + " left the library without a sale");
            }
        }
        for (const auto& [id, coins] : reported.sold) soldEver.insert(id);
        for (const auto& id : soldEver)
            if (listed.contains(id)) tool.fault(where + ": the sold pot " + id + " is listed");

        // What left the library was sold: its price went to the coins, no more, no less.
        long long owed = 0;
        auto known = listedBefore;
        for (const auto& [id, pot] : reported.saved) known.emplace(id, pot);
        for (const auto& [id, pot] : known)
            if (!listed.contains(id)) owed += salePrice(pot.second);
        const long long gained = coinsOf(after) - coinsOf(before);
        if (gained > owed)
            tool.fault(where + ": the coins grew by " + std::to_string(gained) + " for sales of " +
                       std::to_string(owed) + ": a sale paid and kept its pot");
        if (gained < owed) figures.coinsLost += owed - gained;
        if (gained < owed)
            tool.fault(where + ": the coins grew by " + std::to_string(gained) + " for sales of " +
                       std::to_string(owed) + ": a pot was sold unpaid");
        before = after;
        if (round % 10 == 0) {
            std::printf("round %d: %d kills, %zu pots listed, %lld coins\n", round, figures.kills,
                        listed.size(), coinsOf(after));
            std::fflush(stdout);
        }
    }
    return figures;
}

// ---- damage ----------------------------------------------------------------------

// How the keep road goes on a damaged folder.
struct Road {
    bool consent = false;      // the store was lost: the terms are asked again first
    bool startNotice = false;  // the store can only be read: its notice is closed first
    bool saveFails = false;    // the disk is full: the save is told as failed, no retake
};

// A pot saved with its photograph retaken, then back to the main menu and
// quit; the consent first when the store was lost; when the disk is full,
// the notice that the pot could not be saved is closed instead of the retake.
std::string keepScript(const Road& road) {
    double shift = 0.0;
    std::ostringstream script;
    const auto at = [&](double t, const char* what) {
        script << "{\"t\":" << t + shift << "," << what << "}\n";
    };
    if (road.consent) {
        at(0.5, R"("tap":"AcceptButton")");
        shift += 1.5;
    }
    if (road.startNotice) {
        at(0.8, R"("tap":"StoreNoticeOkButton")");
        shift += 1.0;
    }
    const std::pair<double, const char*> save[] = {
        {1.5, R"("tap":"NewPotButton")"},
        {2.2, R"("tapIfShown":"NewPotYesButton")"},
        {3, R"("drag":{"from":[120,260],"to":[60,260],"seconds":0.5})"},
        {4.5, R"("tap":"FireButton")"},
        {12.5, R"("tap":"CameraButton")"},
        {14.5, R"("tap":"SaveButton")"},
        {16, R"("tap":"PotNameField")"},
        {16.2, R"("text":"Kept pot")"},
        {16.6, R"("tap":"SaveToLibraryButton")"},
    };
    for (const auto& [t, what] : save) at(t, what);
    if (road.saveFails) {
        const std::pair<double, const char*> told[] = {
            {18.5, R"("tap":"StoreNoticeOkButton")"},
            {20, R"("tap":"LibraryBackButton")"},
            {21.5, R"("tap":"QuitButton")"},
            {22.5, R"("tap":"QuitYesButton")"},
        };
        for (const auto& [t, what] : told) at(t, what);
    } else {
        const std::pair<double, const char*> retake[] = {
            {19.5, R"("tap":"RetakePhotoButton")"}, {21.5, R"("tap":"SaveButton")"},
            {24.5, R"("tap":"LibraryBackButton")"}, {26, R"("tap":"QuitButton")"},
            {27, R"("tap":"QuitYesButton")"},
        };
        for (const auto& [t, what] : retake) at(t, what);
    }
    return script.str();
}

// The preference key of a stored pot's record, from its index entry.
std::string recordKeyOf(clay::PreferenceStore& store, const std::string& id) {
    const std::string entry = store.getString(id);
    return entry.substr(0, entry.rfind('-')) + "-Points" + id;
}

bool setString(const fs::path& folder, const std::string& key, const std::string& value) {
    clay::PreferenceStore store(folder / clay::PreferenceStore::kFileName);
    store.setString(key, value);
    return store.persist();
}

// A stored pot record, edited as JSON.
bool editRecord(const fs::path& folder, const std::string& id,
                const std::function<void(Json&)>& edit) {
    clay::PreferenceStore store(folder / clay::PreferenceStore::kFileName);
    const std::string key = recordKeyOf(store, id);
    Json record = Json::parse(store.getString(key), nullptr, false);
    if (record.is_discarded()) return false;
    edit(record);
    store.setString(key, record.dump());
    return store.persist();
}

struct DamageCase {
    const char* name;
    const char* said = "";  // in a new warning ("": none looked for)
    int newWarnings = 1;    // more than on the sound folder; -1: any number
    Road road{};
    bool languageCopy = false;  // the game runs from a copy of itself and its resources
    std::function<bool(const fs::path& folder, const fs::path& remote, const fs::path& copy)>
        damage{};
    std::set<std::string> gone{};  // ids of the sound folder's pots no longer listed; "*": all
    bool coinsKept = true;         // every coin of the sound folder is read after the run
    bool saves = true;             // the pot of the run is saved and listed
    bool storeInPlace = true;      // store_check opens the store where it is after the run
    std::vector<std::string> options{};  // more options of the game for the run
    long long killFirst = 0;             // first a run that kills itself right after this persist
    // After the run and before store_check looks (which would rescue a store
    // the game left damaged): a fault, or "".
    std::function<std::string(const fs::path& folder)> afterRun{};
};

std::vector<std::string> keepCommand(Tool& tool, const fs::path& exe, const fs::path& folder,
                                     const fs::path& remote, const fs::path& script) {
    return {exe.string(), "--offscreen", "--fixed-dt", "0.1", "--size", "270x480", "--data-dir",
            folder.string(), "--script", script.string(), "--log-info", "--seed", "5", "--clock",
            tool.clockFor(tool.starts++), "--remote-settings", remote.string(),
            // A store without advertisement identifiers: whatever the remote settings say,
            // no advertisement covers the road.
            "--store", "sideload"};
}

// A run of the keep road on a folder: its warnings and what store_check reads after it.
struct DamageRun {
    Run run;
    Reported reported;
    Json check;
    std::string afterRun;  // the case's own check, before store_check
};

DamageRun keepRun(Tool& tool, const fs::path& exe, const fs::path& folder, const fs::path& remote,
                  const Road& road, const std::vector<std::string>& options = {},
                  const std::function<std::string(const fs::path&)>& afterRun = {}) {
    const fs::path script = tool.work / "keep.jsonl";
    std::ofstream(script) << keepScript(road);
    std::vector<std::string> argv = keepCommand(tool, exe, folder, remote, script);
    argv.insert(argv.end(), options.begin(), options.end());
    DamageRun r;
    r.run = runProgram(argv, tool.work / "out.log", tool.work / "damage.log", -1.0,
                       Limits{300.0, 1800.0});
    r.reported = readLog(r.run.log);
    if (afterRun) r.afterRun = afterRun(folder);
    int exitCode = 0;
    r.check = tool.check(folder, exitCode);
    return r;
}

void copyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

// The offset of the only occurrence of text in bytes, or npos.
size_t onlyOffsetOf(const std::string& bytes, const std::string& text) {
    const size_t at = bytes.find(text);
    return at != std::string::npos && bytes.find(text, at + 1) == std::string::npos
               ? at
               : std::string::npos;
}

// Two rows under one key: one flipped byte turns the index row of pot `from`
// into one more row under `to`'s key (the key index keeps the row's own
// key, so the rescue gives it back). The damaged file's bytes come back.
std::string clashKeys(const fs::path& folder, const std::string& from, const std::string& to) {
    const fs::path db = folder / clay::PreferenceStore::kFileName;
    { clay::PreferenceStore store(db); }  // closed: the log is folded into the file
    std::string bytes = slurp(db);
    const std::string row = from + "string" + "Kept pot-" + from;
    const size_t at = onlyOffsetOf(bytes, row);
    if (at == std::string::npos || from.size() != to.size()) return {};
    bytes.replace(at, from.size(), to);
    std::ofstream(db, std::ios::binary | std::ios::trunc) << bytes;
    return bytes;
}

// Every file of the folder whose name starts so.
std::vector<std::string> namesStartingWith(const fs::path& folder, const std::string& start) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(start, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct DamageFigures {
    int cases = 0, potsLost = 0;
    long long coinsLost = 0;
};

DamageFigures runDamage(Tool& tool) {
    DamageFigures figures;
    // A sound folder: a pot sold (coins in the profile) and three pots kept.
    const fs::path sound = tool.work / "sound";
    const fs::path remote = tool.work / "remote-settings.json";
    if (!prepareFolder(sound)) {
        tool.fault("the sound folder cannot be prepared");
        return figures;
    }
    const Run sale = runProgram(tool.gameCommand(tool.game, sound, 3), tool.work / "out.log",
                                tool.work / "damage.log", -1.0, Limits{300.0, 1800.0});
    if (sale.exitCode != 0) tool.fault("the sale on the sound folder failed:\n" + sale.log);
    for (int i = 0; i < 3; ++i) {
        const DamageRun kept = keepRun(tool, tool.game, sound, remote, Road{});
        if (kept.run.exitCode != 0)
            tool.fault("a save on the sound folder failed:\n" + kept.run.log);
    }
    int soundExit = 0;
    const Json soundState = tool.check(sound, soundExit);
    if (soundState.is_null() || soundExit != 0 || listedOf(soundState).size() != 3 ||
        coinsOf(soundState) <= 0) {
        tool.fault("the sound folder does not hold three whole pots and coins: " +
                   soundState.dump());
        return figures;
    }
    const long long soundCoins = coinsOf(soundState);
    std::vector<std::string> ids;
    std::map<std::string, std::string> photographOf;
    for (const auto& pot : soundState["listed"]) {
        ids.push_back(pot["id"].get<std::string>());
        photographOf[ids.back()] = pot["photograph"].get<std::string>();
    }

    // The warnings of the keep road on an undamaged copy: what every run says anyway.
    const fs::path folder = tool.work / "damaged";
    copyFolder(sound, folder);
    const DamageRun baseline = keepRun(tool, tool.game, folder, remote, Road{});
    if (baseline.run.exitCode != 0) tool.fault("the keep road fails:\n" + baseline.run.log);

    const fs::path copy = tool.work / "copy";
    const fs::path outside = tool.work / "outside";
    // What a case's damage leaves for its own check after the run.
    std::string damagedBytes, outsideBytes;
    const auto rescueLeftNothing = [&](const fs::path& f) -> std::string {
        std::string problems;
        for (const auto& name : namesStartingWith(f, "prefs.sqlite3.rescue"))
            problems += " " + name + " is left;";
        int aside = 0;
        for (const auto& name : namesStartingWith(f, "prefs.sqlite3.corrupt-")) {
            if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
            ++aside;
            if (slurp(f / name) != damagedBytes)
                problems += " " + name + " is not the damaged file;";
        }
        if (aside != 1) problems += " " + std::to_string(aside) + " damaged files aside, not 1;";
        return problems;
    };
    const auto clash = [&](const fs::path& f, const fs::path&, const fs::path&) {
        damagedBytes = clashKeys(f, ids[1], ids[0]);
        return !damagedBytes.empty();
    };
    std::vector<DamageCase> cases = {
        {.name = "the database cut short",
         .said = "moved it aside",
         .road = {.consent = true},
         .damage =
             [](const fs::path& f, const fs::path&, const fs::path&) {
                 const fs::path db = f / clay::PreferenceStore::kFileName;
                 std::error_code error;
                 fs::resize_file(db, fs::file_size(db) / 2, error);
                 return !error;
             },
         .gone = {"*"},
         .coinsKept = false},
        {.name = "garbage in a pot's record",
         .said = "is skipped",
         .damage =
             [&](const fs::path& f, const fs::path&, const fs::path&) {
                 clay::PreferenceStore store(f / clay::PreferenceStore::kFileName);
                 store.setString(recordKeyOf(store, ids[1]), "{\"name\":\x01garbage]]");
                 return store.persist();
             },
         .gone = {ids[1]}},
        {.name = "garbage in the profile",
         .said = "stored profile cannot be read",
         .damage = [](const fs::path& f, const fs::path&,
                      const fs::path&) { return setString(f, "Profile", "bm90IGEgcHJvZmlsZQ=="); },
         .coinsKept = false},
        {.name = "a deleted photograph",
         .said = "without its photograph",
         .damage = [&](const fs::path& f, const fs::path&,
                       const fs::path&) { return fs::remove(f / photographOf[ids[0]]); }},
        {.name = "a photograph path outside the folder",
         .said = "outside the data folder",
         .damage =
             [&](const fs::path& f, const fs::path&, const fs::path&) {
                 return editRecord(f, ids[2], [](Json& r) { r["iconImage"] = "/etc/hostname"; });
             }},
        {.name = "malformed remote settings",
         .said = "does not hold a JSON object",
         .damage =
             [](const fs::path&, const fs::path& r, const fs::path&) {
                 std::ofstream(r) << "{\"googleplay_has_banner\": tru";
                 return true;
             }},
        {.name = "a broken language table",
         .said = "language table 'English'",
         .languageCopy = true,
         .damage =
             [&tool](const fs::path&, const fs::path&, const fs::path& c) {
                 std::error_code error;
                 fs::remove_all(c, error);
                 fs::create_directories(c);
                 fs::copy_file(tool.game, c / "clayspin", error);
                 if (error) return false;
                 fs::copy(tool.game.parent_path() / "resources", c / "resources",
                          fs::copy_options::recursive, error);
                 std::ofstream(c / "resources/Localization/English.json")
                     << "{\"items\":[{\"key\":";
                 return !error;
             }},
        {.name = "a deleted index entry",
         .said = "had lost its index entry",
         .damage =
             [&](const fs::path& f, const fs::path&, const fs::path&) {
                 clay::PreferenceStore store(f / clay::PreferenceStore::kFileName);
                 store.deleteKey(ids[1]);
                 return store.persist();
             }},
        {.name = "another device-id",
         .newWarnings = 0,
         .damage =
             [](const fs::path& f, const fs::path&, const fs::path&) {
                 std::ofstream(f / "device-id", std::ios::trunc)
                     << "00112233445566778899aabbccddeeff";
                 return true;
             }},
        {.name = "two rows under one key",
         .said = "go on in a new file",
         .damage = clash,
         .afterRun = rescueLeftNothing},
        {.name = "a full disk during a save",
         .said = "did not reach the disk",
         .newWarnings = -1,
         .road = {.saveFails = true},
         .damage = [](const fs::path&, const fs::path&, const fs::path&) { return true; },
         .saves = false,
         .options = {"--disk-full-after-persist", "1"}},
        {.name = "a full disk during a rescue",
         .said = "cannot be rescued",
         .newWarnings = -1,
         .road = {.startNotice = true, .saveFails = true},
         .damage = clash,
         .saves = false,
         .storeInPlace = false,
         .options = {"--disk-full-after-persist", "0"},
         .afterRun = [&](const fs::path& f) -> std::string {
             std::string problems;
             if (slurp(f / clay::PreferenceStore::kFileName) != damagedBytes)
                 problems += " the damaged store is not in place as it was;";
             if (!namesStartingWith(f, "prefs.sqlite3.corrupt").empty() ||
                 !namesStartingWith(f, "prefs.sqlite3.rescue").empty())
                 problems += " a rescue was left half done;";
             return problems;
         }},
        {.name = "a link in place of the store",
         .said = "is a link",
         .road = {.consent = true},
         .damage =
             [&](const fs::path& f, const fs::path&, const fs::path&) {
                 std::error_code error;
                 fs::remove_all(outside, error);
                 fs::create_directories(outside);
                 const fs::path db = f / clay::PreferenceStore::kFileName;
                 fs::rename(db, outside / "theirs.sqlite3", error);
                 if (error) return false;
                 outsideBytes = slurp(outside / "theirs.sqlite3");
                 fs::create_symlink(outside / "theirs.sqlite3", db, error);
                 return !error;
             },
         .gone = {"*"},
         .coinsKept = false,
         .afterRun = [&](const fs::path& f) -> std::string {
             std::string problems;
             if (slurp(outside / "theirs.sqlite3") != outsideBytes)
                 problems += " the database the link led to was written (its pots are not safe);";
             if (fs::is_symlink(f / clay::PreferenceStore::kFileName))
                 problems += " the link is still in place;";
             return problems;
         }},
        {.name = "a link in place of a photograph",
         .said = "outside the data folder",
         .damage =
             [&](const fs::path& f, const fs::path&, const fs::path&) {
                 std::error_code error;
                 fs::remove_all(outside, error);
                 fs::create_directories(outside);
                 std::ofstream(outside / "theirs.jpg") << "not the game's";
                 outsideBytes = slurp(outside / "theirs.jpg");
                 // A kept pot's photograph, and the name the next photograph would have taken.
                 fs::remove(f / photographOf[ids[0]], error);
                 fs::create_symlink(outside / "theirs.jpg", f / photographOf[ids[0]], error);
                 if (error) return false;
                 clay::PreferenceStore store(f / clay::PreferenceStore::kFileName);
                 const fs::path next =
                     f / ("Prev_" + std::to_string(store.getInt("Preview")) + ".jpg");
                 fs::create_symlink(outside / "theirs.jpg", next, error);
                 return !error;
             },
         .afterRun = [&](const fs::path&) -> std::string {
             return slurp(outside / "theirs.jpg") != outsideBytes
                        ? " the file the links led to was written;"
                        : "";
         }},
    };
    // A kill at each of the rescue's four steps, as the kill rounds deal them after persists.
    for (long long step = 1; step <= 4; ++step) {
        DamageCase killed{.name = "two rows under one key, killed during the rescue",
                          .newWarnings = -1,
                          .damage = clash,
                          .killFirst = step,
                          .afterRun = rescueLeftNothing};
        cases.push_back(std::move(killed));
    }

    for (const auto& c : cases) {
        copyFolder(sound, folder);
        const fs::path caseRemote = tool.work / "remote-damaged.json";
        fs::copy_file(remote, caseRemote, fs::copy_options::overwrite_existing);
        const std::string where =
            std::string("damage, ") + c.name +
            (c.killFirst > 0 ? " at step " + std::to_string(c.killFirst) : "");
        if (!c.damage(folder, caseRemote, copy)) {
            tool.fault(where + ": the damage could not be made");
            continue;
        }
        ++figures.cases;
        const fs::path exe = c.languageCopy ? copy / "clayspin" : tool.game;
        if (c.killFirst > 0) {
            const fs::path script = tool.work / "keep.jsonl";
            std::ofstream(script) << keepScript(c.road);
            std::vector<std::string> argv = keepCommand(tool, exe, folder, caseRemote, script);
            argv.insert(argv.end(), {"--kill-after-persist", std::to_string(c.killFirst)});
            const Run killed = runProgram(argv, tool.work / "out.log", tool.work / "killed.log",
                                          -1.0, Limits{300.0, 1800.0});
            if (killed.exitCode != 128 + SIGKILL)
                tool.fault(where + ": the run to be killed exited with " +
                           std::to_string(killed.exitCode) + ":\n" + killed.log);
        }
        const DamageRun r = keepRun(tool, exe, folder, caseRemote, c.road, c.options, c.afterRun);
        if (r.run.exitCode != 0)
            tool.fault(where + ": the game did not play on (exit " +
                       std::to_string(r.run.exitCode) + "):\n" + r.run.log);
        if (!r.afterRun.empty()) tool.fault(where + ":" + r.afterRun);
        // The new warnings (against the sound folder's) say what was skipped.
        std::multiset<std::string> fresh(r.reported.warnings.begin(), r.reported.warnings.end());
        for (const auto& w : baseline.reported.warnings)
            if (auto it = fresh.find(w); it != fresh.end()) fresh.erase(it);
        std::printf("%s: %zu new warning%s%s\n", where.c_str() + 8, fresh.size(),
                    fresh.size() == 1 ? "" : "s",
                    fresh.empty() ? "" : (": " + *fresh.begin()).c_str());
        const bool saidIt = std::string(c.said).empty() ||
                            std::any_of(fresh.begin(), fresh.end(), [&](const std::string& w) {
                                return w.find(c.said) != std::string::npos;
                            });
        if ((c.newWarnings >= 0 && static_cast<int>(fresh.size()) != c.newWarnings) || !saidIt) {
            std::string all;
            for (const auto& w : fresh) all += "\n  " + w;
            tool.fault(where + ": wanted " +
                       (c.newWarnings >= 0 ? std::to_string(c.newWarnings) : std::string("new")) +
                       " warnings saying \"" + c.said + "\", got " + std::to_string(fresh.size()) +
                       ":" + all);
        }
        // Everything else is intact: the other pots, the coins, and the pot saved in this run.
        if (r.check.is_null()) {
            tool.fault(where + ": store_check did not report");
            continue;
        }
        const auto listed = listedOf(r.check);
        for (const auto& id : ids) {
            const bool expectGone = c.gone.contains("*") || c.gone.contains(id);
            if (listed.contains(id) == expectGone) {
                if (!expectGone) ++figures.potsLost;
                tool.fault(where + ": the pot " + id + (expectGone ? " is still" : " is not") +
                           " listed");
            }
        }
        if (c.coinsKept && coinsOf(r.check) != soundCoins) {
            figures.coinsLost += std::max(0LL, soundCoins - coinsOf(r.check));
            tool.fault(where + ": " + std::to_string(coinsOf(r.check)) + " coins, not " +
                       std::to_string(soundCoins));
        }
        if (c.saves &&
            (r.reported.saved.size() != 1 || !listed.contains(r.reported.saved.begin()->first)))
            tool.fault(where + ": the pot saved in the run is not listed");
        if (!c.saves && (!r.reported.saved.empty() || listed.size() != ids.size()))
            tool.fault(where + ": a pot the disk could not take is saved or listed");
        if (c.storeInPlace && !r.check["storeOpened"].get<bool>())
            tool.fault(where + ": the store does not open in place after the run");
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 60.0;
    int rounds = 0;
    unsigned seed = 1;
    std::string keep;
    bool damage = true, kills = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--seconds" && hasValue) {
            seconds = std::atof(argv[++i]);
        } else if (a == "--rounds" && hasValue) {
            rounds = std::atoi(argv[++i]);
        } else if (a == "--seed" && hasValue) {
            seed = static_cast<unsigned>(std::atoll(argv[++i]));
        } else if (a == "--keep" && hasValue) {
            keep = argv[++i];
        } else if (a == "--damage-only") {
            kills = false;
        } else if (a == "--no-damage") {
            damage = false;
        } else {
            std::fprintf(stderr,
                         "usage: fault_injection [--seconds S | --rounds N] [--seed N] "
                         "[--keep DIR] [--damage-only | --no-damage]\n");
            return 2;
        }
    }
    Tool tool;
    const fs::path self = fs::read_symlink("/proc/self/exe");
    tool.game = self.parent_path() / "clayspin";
    tool.checker = self.parent_path() / "store_check";
    tool.random.seed(seed);
    if (!keep.empty()) {
        tool.work = fs::absolute(keep);
        fs::remove_all(tool.work);
        fs::create_directories(tool.work);
    } else {
        std::string pattern = (fs::temp_directory_path() / "clayspin-faults-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return 2;
        tool.work = pattern;
    }
    tool.data = tool.work / "data";

    const Run scenes = runProgram({tool.game.string(), "--scene", "list"}, tool.work / "scenes.txt",
                                  tool.work / "scenes.log", -1.0, Limits{60.0, 600.0});
    if (scenes.exitCode != 0 ||
        slurp(tool.work / "scenes.txt").find("Main Game\n") == std::string::npos) {
        std::fprintf(stderr, "fault_injection: %s does not run the game\n", tool.game.c_str());
        return 2;
    }
    tool.scenario.script = (tool.work / "play.jsonl").string();
    std::ofstream(tool.scenario.script) << kMainGameScript;
    tool.scenario.sellOldest = (tool.work / "sell-oldest.jsonl").string();
    std::ofstream(tool.scenario.sellOldest) << kSellOldestScript;
    tool.scenario.remoteSettings = (tool.work / "remote-settings.json").string();
    std::ofstream(tool.scenario.remoteSettings) << kRemoteSettings;
    std::printf("fault injection in %s\n", tool.work.c_str());
    std::fflush(stdout);

    if (kills) {
        const KillFigures f = killRounds(tool, seconds, rounds);
        std::printf(
            "kill rounds: %d rounds (%d killed, %d of them right after a persist; %d ran to the "
            "end; %d runs that sold the two oldest pots between them), %d saves, %d rewrites and "
            "%d "
            "sales reported; %d rounds with a second copy started beside the first; %d pots "
            "lost, %lld coins lost; %d game starts on %d days\n",
            f.rounds, f.kills, f.persistKills, f.cleanEnds, f.maintenance, f.saved, f.rewrites,
            f.sold, f.twoCopies, f.lost, f.coinsLost, tool.starts, tool.starts / 90 + 1);
    }
    if (damage) {
        const DamageFigures f = runDamage(tool);
        std::printf("damage runs: %d cases, %d pots lost, %lld coins lost\n", f.cases, f.potsLost,
                    f.coinsLost);
    }
    std::printf("%zu faults\n", tool.faults.size());
    if (keep.empty() && tool.faults.empty()) fs::remove_all(tool.work);
    return tool.faults.empty() ? 0 : 1;
}
