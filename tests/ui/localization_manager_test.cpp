/*
 * Starts a localization manager on a fresh data folder and checks which language it picks, stores,
 * loads and announces. The path is the same throughout: a system language is forced, the scene is
 * built, the manager wakes, settles the language and raises its static event, and later
 * SetLanguage calls go through the same steps. Listeners write each event with the language name
 * of that moment into one list, so both order and count can be compared. The system language, the
 * resource folder and the static event are shared by the whole process, so the fixture sets and
 * clears them around each test.
 */
#include "ui/localization_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/harness.h"
#include "platform/services/application.h"
#include "platform/store/preference_store.h"
#include "platform/store/resources.h"
#include "support/temp_folder.h"
#include "ui/localization_data.h"

namespace clay {
namespace {

// A fresh data folder, a chosen system language and a manager built into a scene.
class LocalizationTest : public ::testing::Test {
protected:
    // Both overrides outlive the fixture and would reach later tests. This runs before the members
    // are destroyed, so the table folder still exists when resources stop pointing at it.
    void TearDown() override {
        Application::setSystemLanguageOverride(std::nullopt);
        resources::setFolderOverride({});
    }

    // The language and the listener must be in place before the build, because the manager raises
    // its first event while it wakes.
    LocalizationManager& start(const std::string& systemLanguage = "English") {
        Application::setSystemLanguageOverride(systemLanguage);
        listen();
        h.build([](Runtime& rt) {
            rt.createObject("Localization").addComponent<LocalizationManager>();
        });
        return *LocalizationManager::instance;
    }

    void listen() {
        // The event is static: listeners left by an earlier test would hold a destroyed fixture,
        // and a second start() in one test would record every event twice.
        LocalizationManager::OnLanguageChanged().removeAll();
        LocalizationManager::OnLanguageChanged().add(
            [this] { events.push_back("changed:" + LocalizationManager::instance->LanguageName); });
    }
    void listenToInstance() {
        // This event belongs to the manager object, so it can be heard only after start(). Its
        // prefix "change:" tells it from the static event's "changed:".
        LocalizationManager::instance->OnChangeLanguage.add(
            [this] { events.push_back("change:" + LocalizationManager::instance->LanguageName); });
    }

    // Tables in a folder of the test's own, for broken ones.
    void useTables(const std::vector<std::pair<std::string, std::string>>& files) {
        // A table given again under the same name replaces the earlier one. The folder is switched
        // only after all files are written.
        for (const auto& [name, text] : files) {
            std::filesystem::create_directories(tables / "Localization");
            std::ofstream(tables / "Localization" / (name + ".json")) << text;
        }
        resources::setFolderOverride(tables.path());
    }

    // Both folders come before the harness, so the scene is destroyed before they are removed.
    testing::ScopedDataFolder data;
    testing::TempFolder tables;
    SceneHarness h;
    std::vector<std::string> events;
};

// A missing table is not treated like a broken one: the manager keeps the name French, counts as
// ready and does not fall back to English.
TEST_F(LocalizationTest, FirstStartInALanguageWithoutATableShowsKeysAsTheyStand) {
    auto& manager = start("French");
    EXPECT_EQ(PreferenceStore::shared().getString("Language"), "French");
    EXPECT_EQ(manager.LanguageName, "French");
    EXPECT_TRUE(manager.GetIsReady());
    EXPECT_EQ(manager.GetLocalizedValue("Library"), "Library");
    EXPECT_EQ(events, (std::vector<std::string>{"changed:French"}));
    EXPECT_TRUE(manager.object().keptAcrossLoads());
}

TEST_F(LocalizationTest, ASystemLanguageWithoutANameIsEnglish) {
    // LANG=C, or a code the platform cannot name; the second start finds what the first stored.
    for (const char* stored : {"", "Unknown"}) {
        if (*stored) PreferenceStore::shared().setString("Language", stored);
        auto& manager = start("Unknown");
        EXPECT_EQ(PreferenceStore::shared().getString("Language"), "English") << stored;
        EXPECT_EQ(manager.LanguageName, "English") << stored;
        // A manager still alive would make the next pass's manager remove its own object, so this
        // one is destroyed and a frame run before the next start.
        h.runtime().destroy(manager.object());
        h.frame();
    }
}

TEST_F(LocalizationTest, SetLanguageLoadsStoresAndRaisesBothEventsOnce) {
    auto& manager = start();
    listenToInstance();
    // Drops the event raised at start, leaving only those of the calls below.
    events.clear();
    EXPECT_EQ(manager.SetLanguage(1), "Arabic");
    EXPECT_EQ(events, (std::vector<std::string>{"changed:Arabic", "change:Arabic"}));
    EXPECT_EQ(PreferenceStore::shared().getString("Language"), "Arabic");
    EXPECT_NE(manager.GetLocalizedValue("Library"), "Library");
    EXPECT_EQ(manager.GetLocalizedValue("no such key"), "no such key");
    // Digits are exchanged one by one: 2, 5 and 0 become U+0662, U+0665 and U+0660, in the same
    // order.
    EXPECT_EQ(manager.ConvertNumber("250"), "\u0662\u0665\u0660");

    events.clear();
    EXPECT_EQ(manager.SetLanguage(0), "English");
    EXPECT_EQ(manager.GetLocalizedValue("Library"), "Library");
    EXPECT_EQ(manager.ConvertNumber("250"), "250");
    // Only 0 and 1 are languages. Another index returns an empty name, raises nothing and keeps
    // the current language, as the checks below show.
    EXPECT_EQ(manager.SetLanguage(2), "");
    EXPECT_EQ(manager.SetLanguage(-1), "");
    EXPECT_EQ(events, (std::vector<std::string>{"changed:English", "change:English"}));
    EXPECT_EQ(manager.LanguageName, "English");
}

TEST_F(LocalizationTest, BrokenTablesFallBackToEnglish) {
    const std::string english =
        R"({"Language":"English","items":[{"key":"Library","value":"Library"}]})";
    const struct {
        const char* why;
        std::string text;
    } broken[] = {
        {"a key twice",
         R"({"Language":"Arabic","items":[{"key":"A","value":"1"},{"key":"A","value":"2"}]})"},
        {"not JSON", "{\"Language\":\"Arabic\",\"items\":["},
        {"a value of the wrong type", R"({"Language":"Arabic","items":[{"key":"A","value":7}]})"},
        {"huge", std::string(17u << 20, ' ')},
    };
    for (const auto& c : broken) {
        useTables({{"English", english}, {"Arabic", c.text}});
        // The first pass starts the manager, after the tables are in place; later passes go on
        // with the same one and only switch it to the next broken table.
        auto& manager = LocalizationManager::instance ? *LocalizationManager::instance : start();
        listenToInstance();
        events.clear();
        EXPECT_EQ(manager.SetLanguage(1), "Arabic");
        // SetLanguage returns the name asked for, yet both events come twice, each time with the
        // name already back at English. Listeners must bear being called twice for one change.
        EXPECT_EQ(events, (std::vector<std::string>{"changed:English", "change:English",
                                                    "changed:English", "change:English"}))
            << c.why;
        EXPECT_EQ(manager.LanguageName, "English") << c.why;
        EXPECT_EQ(manager.GetLocalizedValue("Library"), "Library") << c.why;
        EXPECT_EQ(PreferenceStore::shared().getString("Language"), "Arabic")
            << "the next start tries it again";
        EXPECT_TRUE(h.log().contains("Arabic")) << c.why;
        // The manager lives on into the next pass, which adds its listener again; without this
        // each event would be recorded more than once.
        manager.OnChangeLanguage.removeAll();
    }
}

// There is nothing further to fall back to: the manager still becomes ready and raises its event a
// single time.
TEST_F(LocalizationTest, ABrokenEnglishTableLeavesKeysAsTheyStand) {
    useTables({{"English", "not json"}});
    auto& manager = start();
    EXPECT_TRUE(manager.GetIsReady());
    EXPECT_EQ(manager.GetLocalizedValue("Library"), "Library");
    EXPECT_EQ(events, (std::vector<std::string>{"changed:English"}));
}

TEST_F(LocalizationTest, BeforeAnyLoadAndASecondManager) {
    // Kept off any object, so it does not become the instance that start() returns.
    LocalizationManager probe;  // never woken: no table loaded
    EXPECT_EQ(probe.GetLocalizedValue("Library"), "Not Initialized");

    auto& manager = start();
    h.build([](Runtime& rt) { rt.createObject("Second").addComponent<LocalizationManager>(); });
    // Lets the second manager's removal of its object take effect before the roots are searched.
    h.frame();
    EXPECT_EQ(LocalizationManager::instance, &manager);
    EXPECT_EQ(h.runtime().findRoot("Second"), nullptr)
        << "the second manager removes its own object";
    EXPECT_NE(h.runtime().findRoot("Localization"), nullptr)
        << "the live one survives the scene load";
}

// With A, B, A in the list, setting A changes item 0 and leaves the later A at "3"; C is not found
// and goes to the end as item 3.
TEST(LocalizationData, SetValueReplacesTheFirstItemOrAppends) {
    LocalizationData data;
    data.items = {{"A", "1"}, {"B", "2"}, {"A", "3"}};
    data.SetValue("A", "x");
    data.SetValue("C", "y");
    ASSERT_EQ(data.items.size(), 4u);
    EXPECT_EQ(data.items[0].value, "x");
    EXPECT_EQ(data.items[2].value, "3");
    EXPECT_EQ(data.items[3].key, "C");
}

}  // namespace
}  // namespace clay
