/*
 * Exercises listener lists and random numbers. The hook tests record each call as text in a
 * vector, so that order, arguments and missing calls show in one comparison, also when listeners
 * change the list while it is running. The random tests seed the shared generator first, which
 * makes their draws repeatable, and then check bounds, coverage and replay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/core/hook.h"
#include "platform/core/random.h"

namespace clay {
namespace {

TEST(Hook, ListenersRunInOrderWithTheirArguments) {
    Hook<int, std::string> hook;
    std::vector<std::string> calls;
    hook.add([&](int n, std::string s) { calls.push_back("a" + std::to_string(n) + s); });
    auto second =
        hook.add([&](int n, std::string s) { calls.push_back("b" + std::to_string(n) + s); });
    hook.add([&](int n, std::string s) { calls.push_back("c" + std::to_string(n) + s); });
    hook.invoke(1, "x");
    hook.remove(second);
    hook.invoke(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "c1x", "a2y", "c2y"}));
    hook.removeAll();
    hook.invoke(3, "z");
    EXPECT_EQ(calls.size(), 5u);
}

TEST(Hook, ChangesDuringAnInvokeDoNotBreakTheLoop) {
    Hook<> hook;
    std::vector<std::string> calls;
    // The handles are declared ahead of the listeners because the lambdas capture them by
    // reference and read them when called, after add has filled them in.
    ListenerHandle self, later;
    self = hook.add([&] {
        calls.push_back("self-removing");
        hook.remove(self);
    });
    hook.add([&] {
        calls.push_back("remover");
        hook.remove(later);
        hook.add([&] { calls.push_back("added"); });
    });
    later = hook.add([&] { calls.push_back("removed before its turn"); });
    hook.invoke();
    // A removal takes effect at once, even for a listener whose turn is still to come, while an
    // added listener waits for the next invoke.
    EXPECT_EQ(calls, (std::vector<std::string>{"self-removing", "remover"}));
    calls.clear();
    hook.invoke();
    // The remover runs again and adds a second listener, but that one waits too, so "added"
    // appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
}

TEST(Random, RangesAndSeeding) {
    Random::seed(42);
    std::set<int> seen;
    bool sawTrue = false, sawFalse = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::range(3, 7);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 7);
        seen.insert(n);
        const float f = Random::range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        // Unlike the whole-number range, the real one may return its maximum.
        ASSERT_LE(f, 1.0f);
        (Random::coinFlip() ? sawTrue : sawFalse) = true;
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}))
        << "the maximum is excluded, every other value comes";
    EXPECT_TRUE(sawTrue && sawFalse);
    // An empty or reversed whole-number range gives its minimum.
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(5, 2), 5);
    EXPECT_EQ(Random::range(2.0f, 2.0f), 2.0f);

    Random::seed(7);
    const int a = Random::range(0, 1000000);
    const float b = Random::value();
    // Replay needs the same calls in the same order after seeding, since each draw moves the
    // generator on.
    Random::seed(7);
    EXPECT_EQ(Random::range(0, 1000000), a);
    EXPECT_EQ(Random::value(), b);
}

TEST(Random, RealRangesAsWideAsFloatsGoStayBetweenTheirEnds) {
    const float big = std::numeric_limits<float>::max();
    // The distance from -big to big overflows a float to infinity, so computing max - min in float
    // would spoil the result.
    const struct {
        float min, max;
    } cases[] = {{-big, big}, {big, -big}, {-big, 0.0f}, {-1.0f, big}, {big, big}};
    Random::seed(3);
    for (const auto& c : cases) {
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        bool sawNegative = false, sawPositive = false;
        for (int i = 0; i < 200; ++i) {
            const float f = Random::range(c.min, c.max);
            ASSERT_TRUE(std::isfinite(f)) << c.min << " to " << c.max;
            ASSERT_GE(f, lo);
            ASSERT_LE(f, hi);
            (f < 0 ? sawNegative : sawPositive) = true;
        }
        // Only the two ranges symmetric about zero must show both signs; the others lie wholly or
        // almost wholly on one side.
        if (lo == -hi && hi > 0) {
            EXPECT_TRUE(sawNegative && sawPositive) << c.min << " to " << c.max;
        }
    }
}

}  // namespace
}  // namespace clay
