// Checks a data folder through the game's own code (a developer's tool, not shipped):
//   build/store_check DATA_FOLDER
// It opens the folder as the game does at a start (so a damaged store goes
// aside here as it would there, and an unreadable profile's text is kept
// under "Profile.unreadable"), runs the library loader to the end, walks the
// library's index and reads the profile, and prints one JSON object:
//   {"storeOpened":true, "movedAside":[], "lastId":4,
//    "listed":[{"id":"3","name":"Pot","price":57.2,"photograph":"Prev_2.jpg",
//               "photographPresent":true}],
//    "broken":[{"id":"2","why":"..."}], "orphans":[{"id":"5","name":"Jug"}],
//    "sold":["1"], "photographs":["Prev_1.jpg",...],
//    "profile":{"stored":true,"readable":true,"coins":0,"container":57,
//               "exp":57,"level":1}, "warnings":["..."]}
// Every text in it that comes from stored data (a pot's name, an index
// entry) is made well-formed UTF-8 first (U+FFFD for each ill-formed part),
// so the report is always valid JSON.
// Exit code 0: the store opened in place, every index entry names a whole
// record that the loader lists, no whole record has lost its index entry (an
// orphan: the game lists it again, and writes its entry back), every listed
// photograph is there, and the profile reads back; 1: something of that failed (the JSON says
// what); 2: the folder could not be checked, among others because a running game holds it (the JSON
// is then {"folderInUse":true,"why":"..."}): the tool holds the folder as the game does and never
// reads one that is in play.
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "economy/profile.h"
#include "library/data_pottery_manager.h"
#include "library/library_scene.h"
#include "platform/codec/utf8.h"
#include "platform/core/log.h"
#include "platform/store/data_folder.h"
#include "platform/store/preference_store.h"

using namespace clay;
namespace fs = std::filesystem;

namespace {

std::set<std::string> filesStartingWith(const fs::path& folder, const std::string& start) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(start, 0) == 0) names.insert(name);
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_check DATA_FOLDER\n");
        return 2;
    }
    const fs::path original = argv[1];
    std::error_code error;
    if (!fs::is_directory(original, error)) {
        std::fprintf(stderr, "store_check: %s is not a folder\n", argv[1]);
        return 2;
    }
    const fs::path folder = fs::canonical(original, error);
    const auto asideBefore = filesStartingWith(folder, "prefs.sqlite3.corrupt");

    nlohmann::ordered_json report;
    bool sound = true;
    log::LogCapture capture;
    (void)DataFolder::set(folder);
    if (const FolderLock& lock = DataFolder::hold();
        lock.state() == FolderLock::State::InUseElsewhere) {
        std::fprintf(stderr, "store_check: %s; quit that game first\n", lock.problem().c_str());
        report["folderInUse"] = true;
        report["why"] = lock.problem();
        std::printf("%s\n", report.dump().c_str());
        return 2;
    }
    PreferenceStore& store = PreferenceStore::shared();
    std::vector<std::string> movedAside;
    for (const auto& name : filesStartingWith(folder, "prefs.sqlite3.corrupt"))
        if (!asideBefore.contains(name)) movedAside.push_back(utf8::sanitize(name));
    report["storeOpened"] = store.backedByFile() && movedAside.empty();
    report["movedAside"] = movedAside;
    sound &= report["storeOpened"].get<bool>();

    // Whole records whose index entry is gone (deleted by hand): the pot had
    // vanished from the library. Found before the loader lists them again.
    nlohmann::ordered_json orphans = nlohmann::ordered_json::array();
    for (const auto& [name, id] : DataPotteryManager::Orphans(store))
        orphans.push_back({{"id", std::to_string(id)}, {"name", utf8::sanitize(name)}});
    sound &= orphans.empty();

    // The game's loader, as at a start: what it lists is what the player sees.
    std::vector<PotteryPoints> listedPots;
    {
        SceneHarness harness;
        DataPotteryManager* library = nullptr;
        harness.build([&](Runtime& runtime) {
            library = &runtime.createObject("Managers").addComponent<DataPotteryManager>();
        });
        testing::finishLoading(harness, *library, 1 << 22);
        listedPots = library->potteries;
    }

    // Every index entry that names a pot must be listed, whole.
    const int lastId = store.getInt(DataPotteryManager::kLastIdKey, 0);
    report["lastId"] = lastId;
    nlohmann::ordered_json broken = nlohmann::ordered_json::array();
    std::set<std::string> listedIds;
    for (const auto& pot : listedPots) listedIds.insert(pot.id);
    nlohmann::ordered_json sold = nlohmann::ordered_json::array();
    for (int i = 0; i <= lastId; ++i) {
        const std::string entry = store.getString(DataPotteryManager::IndexKey(i));
        if (entry.empty()) {
            // A sale blanks the entry and keeps the key.
            if (store.hasKey(DataPotteryManager::IndexKey(i))) sold.push_back(std::to_string(i));
            continue;
        }
        const std::string id = std::to_string(i);
        const auto name = DataPotteryManager::NameOfIndexEntry(entry);
        std::string why;
        if (!name) {
            why = "the index entry \"" + entry + "\" names no pot";
        } else {
            const std::string text = store.getString(DataPotteryManager::RecordKey(*name, id));
            if (text.empty()) {
                why = "the index entry has no record";
            } else if (auto record = DataPotteryManager::ReadRecord(text, *name, i); !record) {
                why = record.error();
            } else if (!listedIds.contains(id)) {
                why = "the loader did not list it";
            }
        }
        if (!why.empty()) broken.push_back({{"id", id}, {"why", utf8::sanitize(why)}});
    }
    sound &= broken.empty();

    nlohmann::ordered_json listed = nlohmann::ordered_json::array();
    for (const auto& pot : listedPots) {
        nlohmann::ordered_json p;
        p["id"] = pot.id;
        p["name"] = utf8::sanitize(pot.name);
        p["price"] = pot.price;
        p["photograph"] = utf8::sanitize(
            pot.iconImage.empty() ? "" : fs::path(pot.iconImage).filename().string());
        const bool present = pot.iconImage.empty() || fs::is_regular_file(pot.iconImage, error);
        p["photographPresent"] = present;
        sound &= present;
        listed.push_back(std::move(p));
    }
    report["listed"] = std::move(listed);
    report["broken"] = std::move(broken);
    report["orphans"] = std::move(orphans);
    report["sold"] = std::move(sold);
    nlohmann::ordered_json photographs = nlohmann::ordered_json::array();
    for (const auto& name : filesStartingWith(folder, "Prev_"))
        photographs.push_back(utf8::sanitize(name));
    report["photographs"] = std::move(photographs);

    // The profile, with the group count its last save kept.
    nlohmann::ordered_json profile;
    profile["stored"] = store.hasKey(Profile::kPreferenceKey);
    const size_t warningsBefore = capture.texts(log::Level::Warning).size();
    Profile player;
    player.LoadProfile();
    const bool readable = capture.texts(log::Level::Warning).size() == warningsBefore;
    profile["readable"] = readable;
    profile["coins"] = player.Coins();
    profile["container"] = player.CoinContainer();
    profile["exp"] = player.CurrentExp();
    profile["level"] = player.CurrentLevel();
    sound &= readable;
    report["profile"] = std::move(profile);

    // The log's lines are UTF-8 already; stored text above was mended as it went in.
    report["warnings"] = capture.texts(log::Level::Warning);
    PreferenceStore::closeShared();
    DataFolder::clear();
    std::printf("%s\n", report.dump().c_str());
    return sound ? 0 : 1;
}
