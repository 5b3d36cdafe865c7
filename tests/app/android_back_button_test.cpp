// The back-button table: its bounds, look-up by name, the hook running once on
// release, an empty table, and reusing an on-screen button.
#include "app/android_back_button.h"

#include <gtest/gtest.h>

#include "economy/stored_record.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_harness.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

// The order matters: an entry's place here is the position the tests select and the number its
// hook records.
const char* const kWindows[] = {"MainMenu", "Library",   "Throwing", "Camera",
                                "Settings", "Container", "Painting"};

struct Table {
    AndroidBackButton* back = nullptr;
    std::vector<int> calls;  // the entries whose hook ran, in order
};

// Takes at most seven entries, the length of kWindows. The hooks hold t by reference and i by
// value, so t has to stay alive while keys can still run them.
void buildTable(Runtime& rt, Table& t, int entries = 7) {
    t.back = &rt.createObject("BackButton").addComponent<AndroidBackButton>();
    for (int i = 0; i < entries; ++i) {
        AndroidBackButtonEvent entry;
        entry.Window = kWindows[i];
        entry.WindowEvent.add([&t, i] { t.calls.push_back(i); });
        t.back->CurrentWindows.push_back(std::move(entry));
    }
}

TEST(AndroidBackButton, PositionsOutsideTheTableSelectTheMainMenu) {
    ui::UiHarness h;
    Table t;
    h.build([&](Runtime& rt) { buildTable(rt, t); });
    EXPECT_EQ(AndroidBackButton::Instance, t.back);
    for (const auto& [asked, selected] :
         {std::pair{3, 3}, std::pair{6, 6}, std::pair{7, 0}, std::pair{-1, 0}, std::pair{0, 0}}) {
        // Starting from 4, which is never the expected answer, shows that 7 and -1 really select
        // entry 0 and do not merely leave an old 0 in place.
        t.back->SetCurrentBackButton(4);
        t.back->SetCurrentBackButton(asked);
        EXPECT_EQ(t.back->currentStartIndex, selected) << asked;
    }
}

TEST(AndroidBackButton, NamesSelectTheirFirstEntryAndAnUnknownNameChangesNothing) {
    testing::ScopedDataFolder folder;
    ui::UiHarness h;
    Table t;
    h.build([&](Runtime& rt) { buildTable(rt, t); });
    t.back->CurrentWindows[5].Window = "Library";  // a second entry of that name
    t.back->SetCurrentBackButton(std::string("Library"));
    EXPECT_EQ(t.back->currentStartIndex, 1);

    log::setInfoEnabled(true);
    // Info logging is on in both passes, so only the is_debug preference can decide whether the
    // message appears. Clearing the log keeps one pass from answering for the next.
    for (const int debug : {0, 1}) {
        PreferenceStore::shared().setInt("is_debug", debug);
        h.log().clear();
        t.back->SetCurrentBackButton(std::string("Attic"));
        EXPECT_EQ(t.back->currentStartIndex, 1);
        EXPECT_EQ(h.log().contains("Window Attic was not found", log::Level::Info), debug == 1);
    }
    log::setInfoEnabled(false);
}

TEST(AndroidBackButton, TheCurrentHookRunsOnceWhenTheKeyIsReleased) {
    ui::UiHarness h;
    Table t;
    h.build([&](Runtime& rt) { buildTable(rt, t); });
    t.back->SetCurrentBackButton(2);
    h.backKey(true);
    h.frames(5);
    EXPECT_TRUE(t.calls.empty()) << "held down, nothing yet";
    h.backKey(false);
    h.frames(5);
    EXPECT_EQ(t.calls, std::vector<int>{2});
    EXPECT_EQ(t.back->currentStartIndex, 2) << "running a hook does not move the position";

    // A hook that moves the position runs alone: the next entry waits for the next key.
    t.back->CurrentWindows[2].WindowEvent.add([&t] { t.back->SetCurrentBackButton(0); });
    // Entry 2 now has two listeners: one records 2, the other selects entry 0. This press must add
    // just the 2, and the 0 comes with the following press.
    h.pressBackKey();
    EXPECT_EQ(t.calls, (std::vector<int>{2, 2}));
    h.pressBackKey();
    EXPECT_EQ(t.calls, (std::vector<int>{2, 2, 0}));
}

TEST(AndroidBackButton, AnEmptyTableOrAPositionItNoLongerHoldsIgnoresTheKey) {
    ui::UiHarness h;
    Table t;
    h.build([&](Runtime& rt) { buildTable(rt, t, 0); });
    t.back->SetCurrentBackButton(3);
    EXPECT_EQ(t.back->currentStartIndex, 0);
    h.pressBackKey();

    // This makes a second button component and points t.back at it. The position is then written
    // directly, because SetCurrentBackButton would turn 5 into 0 and the stale position could not
    // be tested.
    buildTable(h.runtime(), t, 3);
    t.back->currentStartIndex = 5;
    h.pressBackKey();
    t.back->CallCurrentBackButton();
    EXPECT_TRUE(t.calls.empty());
}

TEST(AndroidBackButton, InvokeButtonRunsTheButtonsListenersEvenWhenItCannotBeTapped) {
    ui::UiHarness h;
    Table t;
    ui::Button* button = nullptr;
    h.build([&](Runtime& rt) {
        buildTable(rt, t, 1);
        button = &rt.createObject("Close").addComponent<ui::Button>();
    });
    int clicks = 0;
    button->onClick.add([&clicks] { ++clicks; });
    // With taps ruled out, the single click counted below can only come through the table's hook.
    button->setInteractable(false);
    t.back->CurrentWindows[0].WindowEvent.add([&] { t.back->InvokeButton(button); });
    h.pressBackKey();
    EXPECT_EQ(clicks, 1);
    // Nothing is checked afterwards; the call just has to return.
    t.back->InvokeButton(nullptr);
}

}  // namespace
}  // namespace clay
