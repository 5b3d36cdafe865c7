// Remote settings read from their file: what each kind of file gives, when
// the completion comes, and whether it says the settings changed.
#include "platform/services/remote_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/runtime/harness.h"
#include "platform/services/services.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

// One completion's arguments and the frame it came on. The default values are what update()
// returns when none came, so a test goes on to fail its checks instead of reading an empty
// optional.
struct Completion {
    bool updated = false, changed = false;
    int response = 0;
    std::int64_t frame = 0;
};

class RemoteSettingsFile : public ::testing::Test {
protected:
    RemoteSettings& settings() { return Services::of(h_.runtime()).remoteSettings; }

    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file, so an update started afterwards reads the whole text.
    void write(const std::string& text) {
        std::ofstream(folder_ / RemoteSettings::kDefaultFileName, std::ios::trunc) << text;
    }
    // Forces an update and runs the frames until it completes.
    Completion update() {
        std::optional<Completion> got;
        const auto handle = settings().onCompleted.add([&](bool updated, bool changed, int code) {
            got = Completion{updated, changed, code, Time::frameCount()};
        });
        settings().forceUpdate();
        // Stops on the frame of the completion and gives up after kCompletionFrames, so a late
        // completion counts as a missing one.
        for (int i = 0; i < RemoteSettings::kCompletionFrames && !got; ++i) h_.frame();
        // The handler refers to the local result, so it has to be removed before this method
        // returns.
        settings().onCompleted.remove(handle);
        EXPECT_TRUE(got.has_value()) << "no completion";
        return got.value_or(Completion{});
    }

    // Declared before the harness, so the folder is in place when the runtime starts and is
    // removed only after the runtime has gone.
    testing::ScopedDataFolder folder_;
    SceneHarness h_;
};

TEST_F(RemoteSettingsFile, EachKindOfFileGivesItsValuesOrTheCallersDefaults) {
    // One byte over the limit even before "{}" is put in front. Spaces after an object are valid
    // JSON, so size is the only ground for refusing that file.
    const std::string large(RemoteSettings::kMaxFileBytes + 1, ' ');
    // Well-formed JSON with 100000 arrays inside each other. Loading must survive the depth and
    // still give the plain value beside it, 2.
    const std::string deep = R"({"googleplay_interstitial_in_offset": 2, "deep": )" +
                             std::string(100000, '[') + std::string(100000, ']') + "}";
    // The lookups below pass true and 6 as defaults, so a row with those values expects the
    // defaults, while false, 0, -1 and 2 can only come from the file. In the last row 3000000000
    // is above the largest 32-bit int, 2147483647, so 6 is expected.
    const struct {
        const char* what;
        std::optional<std::string> file;  // none: no file at all
        bool updated;
        int response;
        bool hasBanner;
        int offset;
        const char* warning;  // empty: none
    } cases[] = {
        {"values", R"({"googleplay_has_banner": false, "googleplay_interstitial_in_offset": 0})",
         true, 200, false, 0, ""},
        {"negative interval", R"({"googleplay_interstitial_in_offset": -1, "other": [1]})", true,
         200, true, -1, ""},
        {"no such file", std::nullopt, false, 404, true, 6, ""},
        {"empty object", "{}", true, 200, true, 6, ""},
        {"not JSON", "{\"googleplay_has_banner\": fals", false, 500, true, 6, "a JSON object"},
        {"not an object", "[true, 6]", false, 500, true, 6, "a JSON object"},
        {"too large", "{}" + large, false, 500, true, 6, "cannot be read"},
        {"deeply nested", deep, true, 200, true, 2, ""},
        {"wrong types",
         R"({"googleplay_has_banner": "no", "googleplay_interstitial_in_offset": 6.5})", true, 200,
         true, 6, "is not"},
        {"out of range", R"({"googleplay_interstitial_in_offset": 3000000000})", true, 200, true, 6,
         "within range"},
    };
    // All rows share one settings object, so a failed read must also drop what the row before
    // loaded: "no such file" follows an offset of -1 and still has to give 6.
    for (const auto& c : cases) {
        std::filesystem::remove(folder_ / RemoteSettings::kDefaultFileName);
        if (c.file) write(*c.file);
        h_.log().clear();
        const Completion done = update();
        EXPECT_EQ(done.updated, c.updated) << c.what;
        EXPECT_EQ(done.response, c.response) << c.what;
        // Both lookups come before the log is checked, so a warning counts whether loading or
        // looking up raised it.
        EXPECT_EQ(settings().getBool("googleplay_has_banner", true), c.hasBanner) << c.what;
        EXPECT_EQ(settings().getInt("googleplay_interstitial_in_offset", 6), c.offset) << c.what;
        if (*c.warning) {
            EXPECT_TRUE(h_.log().contains(c.warning)) << c.what;
        } else {
            EXPECT_TRUE(h_.log().texts(log::Level::Warning).empty()) << c.what;
        }
    }
}

TEST_F(RemoteSettingsFile, CompletesAFewFramesLaterAndSaysWhetherAnythingChanged) {
    EXPECT_EQ(settings().getInt("googleplay_interstitial_in_offset", 6), 6) << "nothing held yet";
    write(R"({"googleplay_interstitial_in_offset": 3})");
    const std::int64_t asked = Time::frameCount();
    const Completion first = update();
    EXPECT_EQ(first.frame, asked + RemoteSettings::kCompletionFrames);
    EXPECT_TRUE(first.changed);
    // Changed means that the values differ from those held, not that a file was read.
    EXPECT_FALSE(update().changed) << "the same file again";
    write(R"({"googleplay_interstitial_in_offset": 4})");
    EXPECT_TRUE(update().changed);
    std::filesystem::remove(folder_ / RemoteSettings::kDefaultFileName);
    const Completion gone = update();
    EXPECT_TRUE(gone.changed) << "the values held are dropped";
    EXPECT_EQ(settings().getInt("googleplay_interstitial_in_offset", 6), 6);
}

TEST_F(RemoteSettingsFile, AFileNamedOnTheCommandLineIsReadInsteadAndMissedAloud) {
    write(R"({"googleplay_has_banner": false})");
    settings().setFile(folder_ / "mine.json");
    // Written after setFile(), which shows that the file is not needed until an update is asked
    // for. Its true contradicts both the default file and the default passed below, so only this
    // file can give it.
    std::ofstream(folder_ / "mine.json") << R"({"googleplay_has_banner": true, "k": 1})";
    EXPECT_EQ(update().response, 200);
    EXPECT_TRUE(settings().getBool("googleplay_has_banner", false));

    // A missing default file is silent, as the table above expects, but a missing file that was
    // named gives a warning.
    settings().setFile(folder_ / "missing.json");
    EXPECT_EQ(update().response, 404);
    EXPECT_TRUE(h_.log().contains("missing.json' does not exist"));

    // A folder exists but has no text to read, so the answer is 500 and not 404.
    std::filesystem::create_directory(folder_ / "folder.json");
    settings().setFile(folder_ / "folder.json");
    EXPECT_EQ(update().response, 500);
    EXPECT_TRUE(h_.log().contains("cannot be read"));
}

}  // namespace
}  // namespace clay
