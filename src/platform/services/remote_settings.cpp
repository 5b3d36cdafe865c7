/*
 * Turns a JSON file into a map of typed values and answers look-ups from it. forceUpdate only
 * posts; complete later reads the file, replaces the whole map and then calls the listeners, which
 * therefore already see the new values. A failed read takes the same path with an empty map. The
 * posted callback points at this object, which must outlive it.
 */
#include "platform/services/remote_settings.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/log.h"
#include "platform/services/main_loop_queue.h"
#include "platform/store/data_folder.h"
#include "platform/store/files.h"

namespace clay {
namespace {
template <class T>
const T* held(const auto& value) {
    // Null when the variant holds another type, which the getters use as their type check.
    return std::get_if<T>(&value);
}
}  // namespace

std::filesystem::path RemoteSettings::file() const {
    return file_.empty() ? DataFolder::path() / kDefaultFileName : file_;
}

void RemoteSettings::forceUpdate() {
    // Calls are not merged: two of them read the file twice and notify twice.
    mainLoop_.post(kCompletionFrames, [this] { complete(); });
}

void RemoteSettings::complete() {
    // Resolved now, so a setFile made after forceUpdate still counts.
    const std::filesystem::path path = file();
    const std::string where = "The remote settings file '" + path.string() + "'";
    std::map<std::string, Value> values;
    int response = kResponseOk;

    std::error_code error;
    // The overload with an error code does not throw; failures other than a missing file fall
    // through to the read below.
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        response = kResponseNotFound;
        const std::string text = where + " does not exist: the defaults apply";
        if (file_.empty()) {
            log::info(text);
        } else {
            log::warning(text);
        }
    } else if (auto text = files::readWholeText(path, kMaxFileBytes); !text) {
        response = kResponseUnreadable;
        log::warning(where + " cannot be read (" + text.error() + "): the defaults apply");
    } else {
        const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
        // Malformed text parses to a discarded value, which is no object either, so it ends here
        // like a top-level array.
        if (!json.is_object()) {
            response = kResponseUnreadable;
            log::warning(where + " does not hold a JSON object: the defaults apply");
        } else {
            for (const auto& [key, value] : json.items()) {
                // The order matters: is_number_integer is also true for unsigned numbers. So 6 is
                // held as uint64_t and -6 as int64_t.
                if (value.is_boolean()) {
                    values[key] = value.get<bool>();
                } else if (value.is_number_unsigned()) {
                    values[key] = value.get<std::uint64_t>();
                } else if (value.is_number_integer()) {
                    values[key] = value.get<std::int64_t>();
                } else if (value.is_number_float()) {
                    values[key] = value.get<double>();
                } else if (value.is_string()) {
                    values[key] = value.get<std::string>();
                } else {
                    // Keeps the key, so hasKey is true although both getters fall back to the
                    // default.
                    values[key] = Other{};
                }
            }
        }
    }
    // Compared before the move below. Types count too: 1 becoming 1.0 is a change.
    const bool changed = values != values_;
    values_ = std::move(values);
    log::info("Remote settings updated: " + std::to_string(values_.size()) + " values, response " +
              std::to_string(response));
    onCompleted.invoke(response == kResponseOk, changed, response);
}

bool RemoteSettings::getBool(const std::string& key, bool defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const bool* b = held<bool>(it->second)) return *b;
    // There is no conversion: 1 or "true" also ends here.
    log::warning("The remote setting '" + key +
                 "' is not true or false: " + (defaultValue ? "true" : "false") + " applies");
    return defaultValue;
}

int RemoteSettings::getInt(const std::string& key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Both integer types are tried, since parsing splits them by sign. 3000000000 exceeds a 32-bit
    // int and 6.0 is held as a double, so both give the default.
    if (const auto* i = held<std::int64_t>(it->second); i && *i >= kMin && *i <= kMax)
        return static_cast<int>(*i);
    if (const auto* u = held<std::uint64_t>(it->second); u && *u <= std::uint64_t{kMax})
        return static_cast<int>(*u);
    log::warning("The remote setting '" + key + "' is not a whole number within range: " +
                 std::to_string(defaultValue) + " applies");
    return defaultValue;
}

}  // namespace clay
