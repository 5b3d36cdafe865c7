/*
 * Checks which addresses may be opened and that, in a test run, opening one only records it. The
 * record is shared by the whole process, so each test that reads it resets it first.
 */
#include "platform/services/link_opener.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace clay {
namespace {

TEST(LinkOpener, TestsOnlyRecordTheAddress) {
    ASSERT_FALSE(LinkOpener::opensOnDevice()) << "nothing may start a browser from a test";
    LinkOpener::resetRecord();
    log::LogCapture log;
    EXPECT_TRUE(LinkOpener::open("market://details?id=org.clayspin.game"));
    EXPECT_TRUE(LinkOpener::open("https://example.org/clayspin"));
    // Only the latest address is kept, while the count covers both.
    EXPECT_EQ(LinkOpener::lastOpened(), "https://example.org/clayspin");
    EXPECT_EQ(LinkOpener::openedCount(), 2);
    EXPECT_TRUE(log.texts(log::Level::Warning).empty());
}

TEST(LinkOpener, RefusesWhatIsNotAWebOrStoreAddress) {
    struct Case {
        const char* address;
        bool openable;
    };
    // A scheme must begin with a letter and have something after it, and spaces and control
    // characters are refused anywhere. Store schemes pass as web ones do; the file scheme is
    // refused in either case of letters.
    const Case cases[] = {
        {"https://example.org/a?b=c", true},
        {"itms-apps://apps.apple.com/app/id1", true},
        {"amzn://apps/android?asin=", true},
        {"", false},
        {"example.org", false},
        {"://x", false},
        {"1http://x", false},
        {"https:", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"file:///etc/passwd", false},
        {"FILE:///etc/passwd", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkOpener::isOpenable(c.address), c.openable) << '"' << c.address << '"';

    LinkOpener::resetRecord();
    log::LogCapture log;
    EXPECT_FALSE(LinkOpener::open("file:///etc/passwd"));
    EXPECT_TRUE(log.contains("was not opened"));
    // A refused address leaves the record as the reset left it.
    EXPECT_EQ(LinkOpener::openedCount(), 0);
    EXPECT_EQ(LinkOpener::lastOpened(), "");
}

}  // namespace
}  // namespace clay
