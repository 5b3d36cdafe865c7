/*
 * Keeps time as 100-nanosecond UTC ticks from 1970 and turns it into local dates, file-time counts
 * and ISO texts. A reading comes from one of three sources, tried in this order: the fake set by a
 * ScopedClock, a clock started at a chosen instant, and the system clock. The local offset follows
 * the same order, so time and offset agree. Dates are worked out from whole seconds rounded down,
 * so instants before 1970 take the same path as later ones.
 */
#include "platform/services/clock.h"

#include <cstdio>
#include <ctime>
#include <limits>
#include <string>

namespace clay {
namespace chrono = std::chrono;

namespace {

// From 1601-01-01 to 1970-01-01, the system clock's epoch.
constexpr chrono::seconds kFileTimeToUnix{11'644'473'600};
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;

// Every instant the clock can hold is a valid argument: sums that would pass
// either end of the tick count stop there instead.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // The built-in reports overflow, where a plain signed sum would be undefined. Only operands of
    // the same sign can overflow, so the sign of b alone tells which end was passed.
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
}

std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // An overflowing product has no zero factor, so comparing the signs is enough to pick the end.
    return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                              : std::numeric_limits<std::int64_t>::max();
}

// C++ division rounds towards zero, which would put the last second before 1970 on 1970-01-01.
// Rounding down gives -1 / 86400 = -1, the day 1969-12-31. The divisor must not be zero.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

// Whole seconds since 1970, rounded down; no unit finer than the tick is
// involved, so no instant overflows on the way.
std::int64_t unixSeconds(UtcTime at) {
    return floorDivide(at.time_since_epoch().count(), kTicksPerSecond);
}

chrono::year_month_day dayOf(std::int64_t seconds) {
    return chrono::year_month_day{
        chrono::sys_days{chrono::days{floorDivide(seconds, kSecondsPerDay)}}};
}

chrono::year_month_day localDay(UtcTime at) {
    // Shifts the instant by the offset, then reads its UTC day: 23:30 UTC with +120 minutes moves
    // by 72,000,000,000 ticks and falls on the next day.
    const std::int64_t offsetTicks =
        saturatingMultiply(Clock::localOffset(at).count(), 60 * kTicksPerSecond);
    return dayOf(unixSeconds(
        UtcTime(FileTimeTicks(saturatingAdd(at.time_since_epoch().count(), offsetTicks)))));
}

}  // namespace

std::optional<Clock::Fake>& Clock::fake() {
    static std::optional<Fake> value;
    return value;
}

std::optional<Clock::Started>& Clock::started() {
    static std::optional<Started> value;
    return value;
}

void Clock::startAt(UtcTime at) {
    // Elapsed time is measured on the steady clock, so a change to the system's time does not move
    // a started clock. A second call replaces both values.
    started() = Started{at, chrono::steady_clock::now()};
}

void Clock::stopStartedClock() {
    started().reset();
}

UtcTime Clock::now() {
    if (fake()) return fake()->now;
    if (const auto& run = started()) {
        const auto elapsed =
            chrono::duration_cast<FileTimeTicks>(chrono::steady_clock::now() - run->since);
        return UtcTime(
            FileTimeTicks(saturatingAdd(run->at.time_since_epoch().count(), elapsed.count())));
    }
    return chrono::time_point_cast<FileTimeTicks>(chrono::system_clock::now());
}

chrono::minutes Clock::localOffset(UtcTime at) {
    if (fake()) return fake()->offset;
    if (started()) return chrono::minutes(0);
    // Not through system_clock::to_time_t, whose nanoseconds end in 1677 and 2262.
    const std::time_t seconds = static_cast<std::time_t>(unixSeconds(at));
    std::tm local{};
    // A time the C library cannot convert is treated as UTC.
    if (!localtime_r(&seconds, &local)) return chrono::minutes(0);
    // tm_gmtoff counts seconds east of UTC: 19800 becomes 330 minutes.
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
    std::int64_t ticks = 0;
    // The epoch is a negative count, so subtracting it adds 116,444,736,000,000,000 ticks, which
    // is also the file time of 1970. Only the upper end can overflow; instants before 1601 come
    // out negative and are refused below.
    if (__builtin_sub_overflow(at.time_since_epoch().count(),
                               fileTimeEpoch().time_since_epoch().count(), &ticks)) {
        return Failure{"the instant " + isoText(at) +
                       " lies after 30828, beyond the largest count, and has no file time"};
    }
    if (ticks < 0)
        return Failure{"the instant " + isoText(at) + " lies before 1601 and has no file time"};
    return ticks;
}

UtcTime Clock::fromFileTime(std::int64_t ticks) {
    // The epoch lies before the system clock's, so only very negative counts
    // could overflow; they stop at the earliest instant there is.
    return UtcTime(FileTimeTicks(saturatingAdd(fileTimeEpoch().time_since_epoch().count(), ticks)));
}

std::string Clock::isoText(UtcTime at) {
    const std::int64_t seconds = unixSeconds(at);
    const chrono::year_month_day date = dayOf(seconds);
    // Days rounded down keep this between 0 and 86399: for second -1 it is -1 + 86400 = 86399,
    // printed as 23:59:59.
    const auto ofDay =
        static_cast<int>(seconds - floorDivide(seconds, kSecondsPerDay) * kSecondsPerDay);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), ofDay / 3600, ofDay / 60 % 60, ofDay % 60);
    return text;
}

Result<UtcTime> Clock::fromIsoText(const std::string& text) {
    const auto refuse = [&text] {
        return Failure{"\"" + text + "\" is not a UTC time of the form 2024-03-07T09:30:00Z"};
    };
    // yyyy-MM-ddTHH:mm:ssZ, every digit in its place.
    static constexpr const char* kShape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != std::char_traits<char>::length(kShape)) return refuse();
    // A 'd' in the shape stands for a digit, any other character for itself. After this check
    // std::stoi sees just two or four digits and cannot throw.
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return refuse();
    }
    const auto number = [&text](size_t from, size_t length) {
        return std::stoi(text.substr(from, length));
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    const chrono::year_month_day date{chrono::year{year}, chrono::month{unsigned(month)},
                                      chrono::day{unsigned(day)}};
    // The shape still admits impossible values, so 2023-02-29 or a second of 60 is refused here.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return refuse();
    return utcTime(year, unsigned(month), unsigned(day), hour, minute, second);
}

// Keeps a copy of the fake in force before replacing it, so scopes must end in the reverse order
// of their creation. Ending one brings back the outer time as it stood when the inner scope began.
ScopedClock::ScopedClock(UtcTime at, chrono::minutes offset) : outer_(Clock::fake()) {
    Clock::fake() = Clock::Fake{at, offset};
}

ScopedClock::~ScopedClock() {
    Clock::fake() = outer_;
}

void ScopedClock::set(UtcTime at) {
    // Changes the instant and keeps the offset.
    Clock::fake()->now = at;
}

void ScopedClock::advance(FileTimeTicks by) {
    Clock::fake()->now += by;
}

UtcTime utcTime(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    const chrono::sys_days date{chrono::year{year} / chrono::month{month} / chrono::day{day}};
    // Widened to 64 bits before multiplying. 1970-01-02 at 01:00 is 86400 + 3600 = 90,000 seconds,
    // or 900,000,000,000 ticks. The time of day is not range-checked: hour 24 gives the next
    // midnight.
    const std::int64_t seconds = std::int64_t{date.time_since_epoch().count()} * kSecondsPerDay +
                                 std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
    return UtcTime(FileTimeTicks(saturatingMultiply(seconds, kTicksPerSecond)));
}

}  // namespace clay
