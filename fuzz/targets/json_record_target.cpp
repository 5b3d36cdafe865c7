// JSON records: any text into a record of each shape the stored records use,
// from the game's own to one with every kind of field. What reads must write,
// read again and write the same text; a read that fails leaves its target as
// it was.
#include <cstdint>
#include <string>

#include "economy/user_data.h"
#include "economy/virtual_achievement.h"
#include "fuzz_targets.h"
#include "json_shapes.h"
#include "platform/store/json_record.h"
#include "ui/localization_data.h"

namespace clay::fuzz {
namespace {

template <json::Record T>
void roundTrip(std::string_view text, const char* shape) {
    const std::string where = std::string(shape) + ": ";
    auto record = json::read<T>(text);
    if (!record) {
        // All or nothing: a read that fails leaves the target as it was.
        if (auto parsed = json::parse(text); parsed) {
            T target{};
            const auto before = json::write(target);
            check(!json::readInto(*parsed, target).ok(), where + "a failed read reads");
            check(json::write(target).valueOr("") == before.valueOr(""),
                  where + "a failed read changed its target");
        }
        return;
    }
    const auto written = json::write(*record);
    check(written.ok(), where + "a record that read cannot be written: " + written.error());
    const auto again = json::read<T>(*written);
    check(again.ok(), where + "a written record does not read: " + again.error() + " in " +
                          written.valueOr(""));
    const auto rewritten = json::write(*again);
    check(rewritten.ok() && *rewritten == *written,
          where + "a record writes otherwise after a round trip: " + written.valueOr("") +
              " became " + rewritten.valueOr("(nothing)"));
}

}  // namespace

void jsonRecord(std::span<const std::uint8_t> input) {
    if (input.empty()) return;
    const std::string_view text = textOf(input.subspan(1));
    switch (input[0] % 4) {
        case 0:
            return roundTrip<UserDataHolder>(text, "UserDataHolder");
        case 1:
            return roundTrip<LocalizationData>(text, "LocalizationData");
        case 2:
            return roundTrip<AchievementSave<std::int32_t>>(text, "AchievementSave");
        default:
            return roundTrip<Everything>(text, "Everything");
    }
}

}  // namespace clay::fuzz
