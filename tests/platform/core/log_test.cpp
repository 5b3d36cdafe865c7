#include "platform/core/log.h"

#include <gtest/gtest.h>

namespace clay {
namespace {

// Lines name stored text, which may be any bytes: what the log writes is
// always UTF-8, one U+FFFD for each ill-formed part, the rest as it was.
TEST(Log, WritesOnlyWellFormedUtf8) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"pot \xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a", "pot \xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a"},
        {"\xff\xfe pot", "\xef\xbf\xbd\xef\xbf\xbd pot"},
        {"a\xc3\x28"
         "b",
         "a\xef\xbf\xbd(b"},
        {"cut \xe2\x82", "cut \xef\xbf\xbd"},
        {"\xed\xa0\x80 surrogate", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd surrogate"},
        {"\xf0\x9f\x8f\xba jug", "\xf0\x9f\x8f\xba jug"},
    };
    for (const auto& c : cases) {
        log::LogCapture capture;
        log::warning(c.in);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].text, c.out) << c.in;
    }
}

}  // namespace
}  // namespace clay
