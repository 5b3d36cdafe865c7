#include "platform/services/clock.h"

#include <gtest/gtest.h>

namespace clay {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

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
    EXPECT_EQ(Clock::fromFileTime(1) - Clock::fromFileTime(0), FileTimeTicks(1));

    auto early = Clock::toFileTime(utcTime(1600, 12, 31, 23, 59, 59));
    ASSERT_FALSE(early);
    EXPECT_NE(early.error().find("before 1601"), std::string::npos);
    // The largest count still makes an instant, far in the future.
    EXPECT_GT(Clock::fromFileTime(std::numeric_limits<std::int64_t>::max()), utcTime(30000, 1, 1));
}

TEST(Clock, LocalDatesFollowTheOffsetFromUtc) {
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
            ScopedClock inner(utcTime(1999, 12, 31), hours(2));
            EXPECT_EQ(Clock::isoText(Clock::now()), "1999-12-31T00:00:00Z");
            EXPECT_EQ(Clock::localOffset(Clock::now()), hours(2));
        }
        EXPECT_EQ(Clock::now(), start + hours(5));
        EXPECT_EQ(Clock::localOffset(Clock::now()), hours(0));
        clock.set(start);
        EXPECT_EQ(*Clock::toFileTime(Clock::now()), *Clock::toFileTime(start));
    }
}

}  // namespace
}  // namespace clay
