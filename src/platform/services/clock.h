// The wall clock as the game reads it: the current UTC time, the local date,
// and the file-time count the stored timers keep (100-nanosecond intervals
// since 1601-01-01 00:00:00 UTC; 0 reads as that instant).
//
// The clock holds any instant its tick count can (about the years -27000 to
// 31000), and every call gives a defined result for every one of them:
// sums that would pass either end stop at that end.
//
// Every reading goes through Clock::now(), which tests replace with a
// ScopedClock (a fixed instant they may advance, and a fixed offset of local
// time from UTC), so no test depends on the real time or time zone.
//
// A run may also start the clock at a chosen instant (the game's --clock
// option, for tools that play many days in a row): from then on now() is
// that instant plus the real time elapsed since, and local time is UTC. A
// ScopedClock still wins over it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/result.h"

namespace clay {

// 100-nanosecond ticks, the unit of the file-time count; its range covers
// 1601 and far beyond either way.
using FileTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::time_point<std::chrono::system_clock, FileTimeTicks>;

class Clock {
public:
    static UtcTime now();
    // Local time minus UTC at the given instant (time zone and summer time).
    static std::chrono::minutes localOffset(UtcTime at);

    // "yyyy/MM/dd" of the local date now, for example "2024/03/07".
    static std::string localDateText();
    // The short date of the local date now: month/day/year without leading
    // zeros, for example "3/7/2024".
    static std::string shortDateText();
    static std::string localDateText(UtcTime at);
    static std::string shortDateText(UtcTime at);

    // The file-time count of an instant; instants before 1601 or after the
    // largest count (in 30828) have none.
    static Result<std::int64_t> toFileTime(UtcTime at);
    // Any count works; a negative one (never written by the game) lies before 1601.
    static UtcTime fromFileTime(std::int64_t ticks);
    static UtcTime fileTimeEpoch();

    // "yyyy-MM-ddTHH:mm:ssZ" of an instant, for messages.
    static std::string isoText(UtcTime at);
    // The instant of such a text (the form isoText writes, years 0000 to 9999).
    static Result<UtcTime> fromIsoText(const std::string& text);

    // now() reads `at` at this moment and runs on at the real pace; local time is UTC.
    static void startAt(UtcTime at);
    // Back to the system's clock and time zone.
    static void stopStartedClock();

private:
    friend class ScopedClock;
    struct Fake {
        UtcTime now;
        std::chrono::minutes offset;
    };
    static std::optional<Fake>& fake();
    struct Started {
        UtcTime at;
        std::chrono::steady_clock::time_point since;
    };
    static std::optional<Started>& started();
};

// While alive, Clock::now() is `at` (moved by advance()) and local time is UTC
// plus `offset`. Scopes nest; the innermost wins until it ends.
class ScopedClock {
public:
    explicit ScopedClock(UtcTime at, std::chrono::minutes offset = std::chrono::minutes(0));
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

    void set(UtcTime at);
    void advance(FileTimeTicks by);

private:
    std::optional<Clock::Fake> outer_;
};

// The instant of a UTC calendar time, for tests and constants; a time beyond
// the clock's range gives its nearest end.
UtcTime utcTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                int second = 0);

}  // namespace clay
