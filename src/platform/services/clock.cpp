#include "platform/services/clock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

namespace clay {
namespace chrono = std::chrono;

namespace {

// From 1601-01-01 to 1970-01-01, the system clock's epoch.
constexpr chrono::seconds kFileTimeToUnix{11'644'473'600};

chrono::year_month_day localDay(UtcTime at) {
    const auto local = at + Clock::localOffset(at);
    return chrono::year_month_day{chrono::floor<chrono::days>(local)};
}

}  // namespace

std::optional<Clock::Fake>& Clock::fake() {
    static std::optional<Fake> value;
    return value;
}

UtcTime Clock::now() {
    if (fake()) return fake()->now;
    return chrono::time_point_cast<FileTimeTicks>(chrono::system_clock::now());
}

chrono::minutes Clock::localOffset(UtcTime at) {
    if (fake()) return fake()->offset;
    const std::time_t seconds =
        chrono::system_clock::to_time_t(chrono::time_point_cast<chrono::seconds>(at));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return chrono::minutes(0);
    return chrono::duration_cast<chrono::minutes>(chrono::seconds(local.tm_gmtoff));
}

std::string Clock::localDateText() {
    return localDateText(now());
}
std::string Clock::shortDateText() {
    return shortDateText(now());
}

std::string Clock::localDateText(UtcTime at) {
    const auto day = localDay(at);
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

std::string Clock::shortDateText(UtcTime at) {
    const auto day = localDay(at);
    char text[32];
    std::snprintf(text, sizeof text, "%u/%u/%d", static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()), static_cast<int>(day.year()));
    return text;
}

UtcTime Clock::fileTimeEpoch() {
    return UtcTime(-chrono::duration_cast<FileTimeTicks>(kFileTimeToUnix));
}

Result<std::int64_t> Clock::toFileTime(UtcTime at) {
    const auto ticks = (at - fileTimeEpoch()).count();
    if (ticks < 0)
        return Failure{"the instant " + isoText(at) + " lies before 1601 and has no file time"};
    return ticks;
}

UtcTime Clock::fromFileTime(std::int64_t ticks) {
    // The epoch lies before the system clock's, so only very negative counts
    // could overflow; they stop at the earliest instant there is.
    const std::int64_t lowest =
        std::numeric_limits<std::int64_t>::min() - fileTimeEpoch().time_since_epoch().count();
    return fileTimeEpoch() + FileTimeTicks(std::max(ticks, lowest));
}

std::string Clock::isoText(UtcTime at) {
    const auto day = chrono::floor<chrono::days>(at);
    const chrono::year_month_day date{day};
    const chrono::hh_mm_ss<FileTimeTicks> time{at - day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

ScopedClock::ScopedClock(UtcTime at, chrono::minutes offset) : outer_(Clock::fake()) {
    Clock::fake() = Clock::Fake{at, offset};
}

ScopedClock::~ScopedClock() {
    Clock::fake() = outer_;
}

void ScopedClock::set(UtcTime at) {
    Clock::fake()->now = at;
}

void ScopedClock::advance(FileTimeTicks by) {
    Clock::fake()->now += by;
}

UtcTime utcTime(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    const chrono::sys_days date{chrono::year{year} / chrono::month{month} / chrono::day{day}};
    return UtcTime(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

}  // namespace clay
