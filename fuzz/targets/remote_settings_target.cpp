// The remote-settings document: the input is the settings file, read by the
// service's update on the main loop, then asked for every key it holds and
// for the ones the game reads.
#include <fstream>
#include <nlohmann/json.hpp>

#include "fuzz_targets.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/main_loop_queue.h"
#include "platform/services/remote_settings.h"

namespace clay::fuzz {

void remoteSettings(std::span<const std::uint8_t> input) {
    log::LogCapture quiet;
    const auto file = scratchFolder() / "remote-settings.json";
    // The stream is a temporary: it is closed at the end of this statement, so the whole text is
    // in the file before the update reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << textOf(input);

    MainLoopQueue mainLoop;
    RemoteSettings settings(mainLoop);
    settings.setFile(file);
    int completions = 0;
    int response = 0;
    settings.onCompleted.add([&](bool, bool, int code) {
        ++completions;
        response = code;
    });
    settings.forceUpdate();
    // The completion comes through the main loop, so nothing has been counted until this pump; it
    // runs the queue as of kCompletionFrames frames from now without waiting for real frames.
    mainLoop.pump(Time::frameCount() + RemoteSettings::kCompletionFrames);
    check(completions == 1, "the update did not complete exactly once");
    check(
        response == RemoteSettings::kResponseOk || response == RemoteSettings::kResponseUnreadable,
        "a settings file answered " + std::to_string(response));

    // With exceptions off, text that is not JSON gives a discarded value, for which is_object() is
    // false, so the loop below is skipped.
    const auto document = nlohmann::json::parse(textOf(input), nullptr, false);
    if (response == RemoteSettings::kResponseOk && document.is_object()) {
        for (const auto& [key, value] : document.items()) {
            check(settings.hasKey(key), "the setting \"" + key + "\" was dropped");
            // Each key is read as a flag and as a number whatever its type; a boolean must come
            // back as it is, while for other types the read merely has to return.
            const bool flag = settings.getBool(key, false);
            if (value.is_boolean())
                check(flag == value.get<bool>(), "the setting \"" + key + "\" reads otherwise");
            (void)settings.getInt(key, 0);
        }
    }
    for (const char* key : {"googleplay_has_banner", "googleplay_interstitial_in_offset"}) {
        (void)settings.getBool(key, true);
        (void)settings.getInt(key, 6);
    }
}

}  // namespace clay::fuzz
