// The remote-settings service's stand-in. The "server" is a JSON object of
// keys and values in a file: --remote-settings FILE, else
// "remote-settings.json" in the data folder, for example
//   {"googleplay_has_banner": false, "googleplay_interstitial_in_offset": 6}
//
// forceUpdate() asks for the settings; kCompletionFrames frames later, on the
// main loop, the file is read and every completion listener is called with
// (updated from server, settings changed, server response):
//   - the file read as a JSON object: (true, changed?, 200); its values replace
//     the ones held;
//   - no such file: (false, changed?, 404); no values are held (a warning when
//     the file was named on the command line, an information line otherwise);
//   - a file that cannot be read (not a regular file, larger than
//     kMaxFileBytes) or is not a JSON object: (false, changed?, 500) with a
//     warning; no values are held.
// "changed" says whether the values held differ from those before.
// getBool and getInt give the caller's default for a key that is not held,
// and, with a warning, for a value of another type (a bool must be true or
// false, an int a whole number within range). Before the first completion
// nothing is held.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "platform/core/hook.h"

namespace clay {

class MainLoopQueue;

class RemoteSettings {
public:
    static constexpr int kCompletionFrames = 3;
    static constexpr size_t kMaxFileBytes = 256u * 1024u;
    static constexpr const char* kDefaultFileName = "remote-settings.json";
    static constexpr int kResponseOk = 200;
    static constexpr int kResponseNotFound = 404;
    static constexpr int kResponseUnreadable = 500;

    explicit RemoteSettings(MainLoopQueue& mainLoop) : mainLoop_(mainLoop) {}

    // (wasUpdatedFromServer, settingsChanged, serverResponse)
    Hook<bool, bool, int> onCompleted;

    // Empty: the default file in the data folder, looked up at each update.
    void setFile(std::filesystem::path file) { file_ = std::move(file); }
    std::filesystem::path file() const;

    void forceUpdate();

    bool getBool(const std::string& key, bool defaultValue) const;
    int getInt(const std::string& key, int defaultValue) const;
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }

private:
    // A JSON value as held: null, arrays and objects are kept as "other".
    struct Other {
        bool operator==(const Other&) const = default;
    };
    using Value = std::variant<Other, bool, std::int64_t, std::uint64_t, double, std::string>;

    void complete();

    MainLoopQueue& mainLoop_;
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
};

}  // namespace clay
