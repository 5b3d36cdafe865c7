/*
 * Checks timers that fire once a number of hours has passed since a stored date. LoadData reads
 * the record under the timer's key, tells the listeners if the interval is over, and then stores
 * the current time as the new date. The tests share a clock they move by hand, a fresh data folder
 * and a list of firings, so each step is to advance, load and compare. The last test lets
 * PriceManager do the loading in a scene.
 */
#include "economy/custom_timer.h"

#include <gtest/gtest.h>

#include <limits>
#include <list>
#include <string>
#include <vector>

#include "economy/economy_scene.h"
#include "economy/stored_record.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"

namespace clay {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

class CustomTimerTest : public ::testing::Test {
protected:
    CustomTimer& timer(std::string id, int interval, bool active = true) {
        // A list, not a vector: the listener below and the tests keep references to earlier
        // timers, which must stay valid as more are added.
        timers.emplace_back();
        CustomTimer& t = timers.back();
        t.ID = std::move(id);
        t.hourInterval = interval;
        t.active = active;
        // Notes the ID and the number passed to the listener. For a new timer, whose date is 1601,
        // that number is still its interval, as in "daily 24", not the hours since then.
        t.OnTimeFinished.add(
            [this, &t](int elapsed) { fired.push_back(t.ID + " " + std::to_string(elapsed)); });
        return t;
    }
    // Reads the store itself rather than the timer's own date. -1 stands for both a failed read
    // and a missing record, which keeps them apart from the 0 of a new, unfired timer.
    std::int64_t storedDate(const CustomTimer& t) {
        auto record = stored::load<UserCustomEventData>(t.preferenceKey(), *t.recordKey());
        return record && record->has_value() ? (*record)->lastDayOpen : -1;
    }

    testing::ScopedDataFolder data;
    ScopedClock clock{utcTime(2025, 3, 7, 9, 30)};
    log::LogCapture log;
    std::list<CustomTimer> timers;
    std::vector<std::string> fired;
};

TEST_F(CustomTimerTest, AnInactiveTimerNeverFiresButANewOneIsSavedWithDateZero) {
    CustomTimer& quiet = timer("daily", 5, /*active=*/false);
    ASSERT_TRUE(quiet.LoadData());
    EXPECT_EQ(storedDate(quiet), 0);
    // Far beyond the interval of 5 hours, so it is the inactive flag that holds the timer back.
    clock.advance(hours(100));
    ASSERT_TRUE(quiet.LoadData());
    EXPECT_FALSE(quiet.IntervalFinished());
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(storedDate(quiet), 0);
}

TEST_F(CustomTimerTest, AFiredTimerWaitsItsWholeIntervalAgain) {
    CustomTimer& daily = timer("daily", 24);
    ASSERT_TRUE(daily.LoadData());  // new: its date is 1601, so it is due at once
    EXPECT_EQ(fired, std::vector<std::string>{"daily 24"});
    EXPECT_EQ(daily.LastDayOpened(), Clock::now());
    EXPECT_EQ(storedDate(daily), *Clock::toFileTime(Clock::now()));

    // The advances add up from the last firing: 23:59 and 1 minute make 24 hours and fire, which
    // starts the count again, so the next 23 hours are too few until 1 more is added.
    const struct {
        FileTimeTicks advance;
        bool fires;
    } steps[] = {
        {minutes(0), false}, {hours(23) + minutes(59), false},
        {minutes(1), true},  // 24 hours in total: the hours of the day are not what counts
        {hours(23), false},  {hours(1), true},
    };
    for (const auto& step : steps) {
        clock.advance(step.advance);
        fired.clear();
        ASSERT_TRUE(daily.LoadData());
        EXPECT_EQ(fired.size(), step.fires ? 1u : 0u) << Clock::isoText(Clock::now());
    }
}

TEST_F(CustomTimerTest, StoredDatesAtTheEndsOfTheCountAreDueOrNotWithoutWrapping) {
    const struct {
        std::int64_t stored;
        bool fires;
    } cases[] = {
        {std::numeric_limits<std::int64_t>::min(), true},  // long before 1601: long due
        {-1, true},
        {std::numeric_limits<std::int64_t>::max(), false},  // in 30828: not yet
    };
    for (const auto& c : cases) {
        // The stored value is part of the ID, so each case has a record of its own.
        CustomTimer& daily = timer("daily" + std::to_string(c.stored), 24);
        ASSERT_TRUE(
            stored::save(UserCustomEventData{c.stored}, daily.preferenceKey(), *daily.recordKey()));
        fired.clear();
        ASSERT_TRUE(daily.LoadData());
        EXPECT_EQ(fired.size(), c.fires ? 1u : 0u) << c.stored;
        // Firing replaces the date with the present one; a timer that is not due leaves its record
        // untouched.
        EXPECT_EQ(storedDate(daily), c.fires ? *Clock::toFileTime(Clock::now()) : c.stored);
    }
}

TEST_F(CustomTimerTest, TimersWithTheSameIdAndIntervalShareOneRecord) {
    CustomTimer& first = timer("bonus", 3);
    // Loaded before the twin: this firing stores the present time, which the twin then finds. The
    // interval is part of the key, so the timer of 4 hours has no record yet and fires.
    ASSERT_TRUE(first.LoadData());
    CustomTimer& twin = timer("bonus", 3);
    CustomTimer& other = timer("bonus", 4);
    ASSERT_TRUE(twin.LoadData());
    ASSERT_TRUE(other.LoadData());
    EXPECT_EQ(fired, (std::vector<std::string>{"bonus 3", "bonus 4"}));  // the twin read the date
    EXPECT_EQ(twin.preferenceKey(), "bonusEvent3");
}

TEST_F(CustomTimerTest, AKeyTooShortOrAnUnreadableRecordFailsWithoutFiring) {
    CustomTimer& shortId = timer("abc", 5);  // "abcEvent5" and the label: 15 characters
    EXPECT_FALSE(shortId.LoadData());
    EXPECT_EQ(shortId.LastDayOpened(), Clock::fileTimeEpoch());
    // The date is still 1601, yet a timer whose load failed does not count as due.
    EXPECT_FALSE(shortId.IntervalFinished());
    EXPECT_FALSE(PreferenceStore::shared().hasKey(shortId.preferenceKey()));

    CustomTimer& damaged = timer("weekly", 1);
    PreferenceStore::shared().setString(damaged.preferenceKey(), "garbage");
    EXPECT_FALSE(damaged.LoadData());
    // The damaged text is kept and not overwritten with a new record.
    EXPECT_EQ(PreferenceStore::shared().getString(damaged.preferenceKey()), "garbage");
    EXPECT_TRUE(fired.empty());
    // One more letter makes 16 characters, which is enough for a key.
    EXPECT_EQ(timer("abcd", 5).recordKey().ok(), true);
}

TEST_F(CustomTimerTest, TheManagerChecksRenewingTimersAfterEveryStart) {
    SceneHarness h;
    // The timers are set up in the wiring step, before the components start, because the manager
    // checks them at its start.
    auto scene = testing::buildEconomyScene(h, [this](testing::EconomyScene& setup) {
        setup.price->CustomTimeInterval.resize(2);
        auto& renewing = setup.price->CustomTimeInterval[0];
        renewing.ID = "renewing";
        renewing.hourInterval = 2;
        renewing.OnTimeFinished.add([this](int) { fired.push_back("renewing"); });
        auto& manual = setup.price->CustomTimeInterval[1];
        manual.ID = "manual";
        manual.autoRenew = false;
        manual.OnTimeFinished.add([this](int) { fired.push_back("manual"); });
    });
    EXPECT_EQ(fired, std::vector<std::string>{"renewing"});
    EXPECT_TRUE(scene.price->CustomTimeInterval[0].loaded());
    // Without autoRenew the manager does not even load the timer, so firing it is left to other
    // code.
    EXPECT_FALSE(scene.price->CustomTimeInterval[1].loaded());
    h.frames(3);
    EXPECT_EQ(fired.size(), 1u);
}

}  // namespace
}  // namespace clay
