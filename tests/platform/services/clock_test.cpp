/*
 * Checks the conversions between instants, Windows file times, ISO texts and local dates, and the
 * ways of replacing the current time. Scoped clocks nest and restore what they covered, a started
 * clock runs on from a chosen instant, and a scoped clock takes precedence over a started one.
 * These replacements and the TZ variable are state of the whole process, so each test undoes what
 * it sets. The last test takes the conversions to the limits of the representable range.
 */
#include "platform/services/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace clay {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

// A tick is 100 ns, so one second is 10,000,000 ticks. From 1601 to 1970 there are 134,774 days,
// or 11,644,473,600 s, which gives the 116,444,736,000,000,000 in the table.
TEST(Clock, FileTimeCountsHundredNanosecondsFrom1601) {
    const struct {
        UtcTime at;
        std::int64_t ticks;
    } cases[] = {
        {utcTime(1601, 1, 1), 0},
        {utcTime(1601, 1, 1, 0, 0, 1), 10'000'000},
        {utcTime(1970, 1, 1), 116'444'736'000'000'000},
        {utcTime(2000, 1, 1), 125'911'584'000'000'000},
        {utcTime(2024, 2, 29, 13, 45, 30), 133'536'879'300'000'000},
    };
    for (const auto& c : cases) {
        auto ticks = Clock::toFileTime(c.at);
        ASSERT_TRUE(ticks) << Clock::isoText(c.at);
        EXPECT_EQ(*ticks, c.ticks) << Clock::isoText(c.at);
        EXPECT_EQ(Clock::fromFileTime(c.ticks), c.at) << c.ticks;
    }
    EXPECT_EQ(Clock::isoText(Clock::fromFileTime(0)), "1601-01-01T00:00:00Z");
    // A single tick must survive the conversion, so instants cannot be kept in anything coarser
    // than 100 ns.
    EXPECT_EQ(Clock::fromFileTime(1) - Clock::fromFileTime(0), FileTimeTicks(1));

    // One second before the origin gives an error and not a negative count.
    auto early = Clock::toFileTime(utcTime(1600, 12, 31, 23, 59, 59));
    ASSERT_FALSE(early);
    EXPECT_NE(early.error().find("before 1601"), std::string::npos);
    // The largest count still makes an instant, far in the future.
    EXPECT_GT(Clock::fromFileTime(std::numeric_limits<std::int64_t>::max()), utcTime(30000, 1, 1));
}

TEST(Clock, LocalDatesFollowTheOffsetFromUtc) {
    // Half an hour before midnight, so small offsets change the date: +30 min lands exactly on
    // 00:00 and already counts as the 7th, -300 min is 18:30 on the 6th, and -24 h is 23:30 on the
    // 5th.
    const UtcTime lateEvening = utcTime(2024, 3, 6, 23, 30);
    const struct {
        minutes offset;
        const char* date;
        const char* shortDate;
    } cases[] = {
        {minutes(0), "2024/03/06", "3/6/2024"},    {minutes(60), "2024/03/07", "3/7/2024"},
        {minutes(-300), "2024/03/06", "3/6/2024"}, {minutes(30), "2024/03/07", "3/7/2024"},
        {hours(-24), "2024/03/05", "3/5/2024"},
    };
    for (const auto& c : cases) {
        ScopedClock clock(lateEvening, c.offset);
        EXPECT_EQ(Clock::localDateText(), c.date) << c.offset.count();
        EXPECT_EQ(Clock::shortDateText(), c.shortDate) << c.offset.count();
    }
    // 22:00 plus three hours is 01:00 on the first of January, so day, month and year all roll
    // over.
    ScopedClock newYear(utcTime(2025, 12, 31, 22, 0), hours(3));
    EXPECT_EQ(Clock::localDateText(), "2026/01/01");
    EXPECT_EQ(Clock::shortDateText(), "1/1/2026");
}

TEST(Clock, AScopedClockIsTheTimeUntilItEnds) {
    const UtcTime start = utcTime(2024, 5, 1, 8);
    {
        ScopedClock clock(start);
        EXPECT_EQ(Clock::now(), start);
        clock.advance(hours(5));
        EXPECT_EQ(Clock::now(), start + hours(5));
        {
            // The inner clock replaces both the time and the offset while it lives, and its end
            // must bring back both.
            ScopedClock inner(utcTime(1999, 12, 31), hours(2));
            EXPECT_EQ(Clock::isoText(Clock::now()), "1999-12-31T00:00:00Z");
            EXPECT_EQ(Clock::localOffset(Clock::now()), hours(2));
        }
        // The outer clock resumes with its five-hour advance, not at the instant it was created
        // with.
        EXPECT_EQ(Clock::now(), start + hours(5));
        EXPECT_EQ(Clock::localOffset(Clock::now()), hours(0));
        clock.set(start);
        EXPECT_EQ(*Clock::toFileTime(Clock::now()), *Clock::toFileTime(start));
    }
}

TEST(Clock, IsoTextsReadBackAsTheirInstants) {
    for (const UtcTime at :
         {utcTime(2024, 2, 29, 23, 59, 59), utcTime(1601, 1, 1), utcTime(9999, 12, 31, 12)}) {
        const auto back = Clock::fromIsoText(Clock::isoText(at));
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(*back, at);
    }
    // The form is strict: digits in fixed places, the T and the closing Z. The list has impossible
    // dates (30 February, month 13), hour 24, minute 60, a space for the T, no Z, a sign in place
    // of a digit, an unpadded month and a trailing space.
    for (const char* text :
         {"", "2024-02-30T00:00:00Z", "2024-13-01T00:00:00Z", "2024-01-01T24:00:00Z",
          "2024-01-01T00:60:00Z", "2024-01-01 00:00:00Z", "2024-01-01T00:00:00",
          "+024-01-01T00:00:00Z", "2024-1-01T00:00:00Z", "2024-01-01T00:00:00Z "}) {
        EXPECT_FALSE(Clock::fromIsoText(text)) << '"' << text << '"';
    }
}

// A run started at a chosen instant reads days from it in UTC, whatever the
// machine's time zone; a scoped clock still wins over it.
TEST(Clock, AStartedClockRunsFromItsInstantInUtc) {
    const UtcTime noon = utcTime(2031, 7, 14, 12);
    Clock::startAt(noon);
    // A started clock keeps running, so the test can only give bounds. Noon plus eleven hours is
    // still the same day, which keeps the date check below sound on a slow machine.
    EXPECT_GE(Clock::now(), noon);
    EXPECT_LT(Clock::now(), noon + hours(11));
    EXPECT_EQ(Clock::localOffset(Clock::now()), minutes(0));
    EXPECT_EQ(Clock::localDateText(), "2031/07/14");
    {
        ScopedClock fixed(utcTime(2000, 1, 2), hours(3));
        EXPECT_EQ(Clock::now(), utcTime(2000, 1, 2));
    }
    // Starting again replaces the earlier start without stopping it first.
    Clock::startAt(utcTime(2031, 7, 15, 12));
    EXPECT_EQ(Clock::shortDateText(), "7/15/2031");
    // Without this the started clock would stay in force for the tests that run later in the
    // process.
    Clock::stopStartedClock();
}

// Local time through the system's own rules, fixed for the test: UTC plus an
// hour and a half all year.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) saved_ = previous;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST(Clock, EveryInstantTheClockHoldsHasADefinedDateAndFileTime) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // An empty fileTime means that the conversion must fail. Zero could not mark that, as it is
    // the valid count for the origin. The row for 23:00 on the first day has 82,800 s x 10,000,000
    // = 828,000,000,000 ticks, and its local date is already the 2nd, at 00:30.
    const struct {
        const char* what;
        UtcTime at;
        const char* iso;
        const char* localDate;  // an hour and a half ahead of UTC
        std::optional<std::int64_t> fileTime;
    } cases[] = {
        {"file-time origin", utcTime(1601, 1, 1), "1601-01-01T00:00:00Z", "1601/01/01", 0},
        {"late on its first day", utcTime(1601, 1, 1, 23), "1601-01-01T23:00:00Z", "1601/01/02",
         828'000'000'000},
        {"before 1601", utcTime(1500, 6, 1, 23), "1500-06-01T23:00:00Z", "1500/06/02", {}},
        {"before nanoseconds begin", utcTime(1677, 9, 21), "1677-09-21T00:00:00Z", "1677/09/21",
         24'211'008'000'000'000},
        {"after nanoseconds end", utcTime(2262, 4, 12, 23), "2262-04-12T23:00:00Z", "2262/04/13",
         208'679'292'000'000'000},
        {"the last four-digit year", utcTime(9999, 12, 31, 23), "9999-12-31T23:00:00Z",
         "10000/01/01", 2'650'467'708'000'000'000},
        {"the largest file time", Clock::fromFileTime(kMax), "30828-09-14T02:48:05Z", "30828/09/14",
         kMax},
        {"the latest instant", UtcTime::max(), "31197-09-14T02:48:05Z", "31197/09/14", {}},
        {"beyond it", utcTime(32767, 1, 1), "31197-09-14T02:48:05Z", "31197/09/14", {}},
        {"the earliest instant", UtcTime::min(), "-27258-04-19T21:11:54Z", "-27258/04/19", {}},
    };
    // POSIX zone strings count westwards, so the minus sign puts this zone ahead of UTC: an offset
    // of +90 minutes.
    ScopedTimeZone zone("CLAY-01:30");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Clock::isoText(c.at), c.iso);
        EXPECT_EQ(Clock::localOffset(c.at), minutes(90));
        // The date cannot be had by simply adding the offset to the instant: at UtcTime::max()
        // that sum would overflow. There 02:48 becomes 04:18 on the same day.
        EXPECT_EQ(Clock::localDateText(c.at), c.localDate);
        {
            // The same date has to come out when the offset is given by a scoped clock and not by
            // the system's zone.
            ScopedClock clock(c.at, minutes(90));
            EXPECT_EQ(Clock::localDateText(), c.localDate);
        }
        auto fileTime = Clock::toFileTime(c.at);
        ASSERT_EQ(fileTime.ok(), c.fileTime.has_value()) << fileTime.error();
        if (fileTime) {
            EXPECT_EQ(*fileTime, *c.fileTime);
            EXPECT_EQ(Clock::fromFileTime(*fileTime), c.at);
        } else {
            EXPECT_NE(fileTime.error().find("has no file time"), std::string::npos)
                << fileTime.error();
        }
    }
    EXPECT_EQ(Clock::shortDateText(utcTime(1601, 1, 1, 23)), "1/2/1601");
    // An instant below the range is held at the earliest one and does not wrap round, just as the
    // table's year 32767 is held at the latest.
    EXPECT_EQ(Clock::isoText(utcTime(-32767, 1, 1)), "-27258-04-19T21:11:54Z");
}

}  // namespace
}  // namespace clay
