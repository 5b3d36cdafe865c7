// The banner along the bottom of "Main Game" as a player meets it: the menu's
// buttons stand where they will stay from the first frame (the banner's room
// is there before the banner), a run without a banner keeps no room (and the
// next start, told so the last time, makes none from its first frame), and on
// the game binary a window resized to landscape, to a small square and back
// keeps every button of the bottom row above the banner, where a tap reaches
// it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/advertising_control.h"
#include "app/banner_holder.h"
#include "platform/services/advertising.h"
#include "platform/services/remote_settings.h"
#include "platform/store/files.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scenes/game/main_game/game_at_menu.h"
#include "scenes/game/main_game/main_game.h"
#include "support/scripted_run.h"
#include "support/temp_folder.h"

namespace clay::scenes {
namespace {

// The game scene from its first frame, with or without a banner.
class MenuOnScreen : public testing::GameAtMenu {
public:
    explicit MenuOnScreen(bool banner)
        : GameAtMenu({.beforeBuild =
                          [banner](GameAtMenu& game) {
                              if (!banner)
                                  (void)files::writeAtomic(
                                      *game.data / RemoteSettings::kDefaultFileName,
                                      R"({"googleplay_has_banner": false})");
                          },
                      .settleFrames = 0}) {}
    // The bottom edge of the Settings button, in screen pixels from the bottom.
    float settingsBottom() const {
        return ui::rectOf(g.menu.settingsButton->object()).worldCorners()[0].y;
    }
};

TEST(BannerRoom, TheMenuStandsStillFromTheFirstFrameAndKeepsNoRoomWithoutABanner) {
    for (const bool banner : {true, false}) {
        SCOPED_TRACE(banner ? "with a banner" : "without one");
        MenuOnScreen m(banner);
        m.h.frame();
        const float first = m.settingsBottom();
        // Past the remote settings' answer and the banner's arrival.
        float lowest = first, highest = first;
        for (int i = 0; i < RemoteSettings::kCompletionFrames + AdService::kBannerLoadFrames + 10;
             ++i) {
            m.h.frame();
            lowest = std::min(lowest, m.settingsBottom());
            highest = std::max(highest, m.settingsBottom());
        }
        const auto& ads = *m.g.bannerHolder->getComponent<AdvertisingControl>();
        if (banner) {
            ASSERT_TRUE(ads.bannerView && ads.bannerView->isLoaded());
            EXPECT_EQ(lowest, first) << "the buttons never move";
            EXPECT_EQ(highest, first);
            EXPECT_GE(first, ads.bannerView->heightPixels()) << "and stand above the banner";
        } else {
            EXPECT_EQ(ads.bannerView, nullptr);
            EXPECT_EQ(m.settingsBottom(), lowest) << "the room is given back, not kept";
            EXPECT_LT(m.settingsBottom(), 90.0f * 0.5f) << "the row sits low, with no room kept";
        }
    }
}

// The settings' answer is kept on the device: a start after a "no banner"
// answer lays out without the room from its first frame (the room no longer
// shows until the settings answer again), and an answer that allows a banner
// again makes the room as it arrives and keeps it for the start after.
TEST(BannerRoom, TheNextStartFollowsTheSettingsLastAnswerFromItsFirstFrame) {
    testing::ScopedDataFolder data;
    const auto answer = [&](bool banner) {
        (void)files::writeAtomic(
            data / RemoteSettings::kDefaultFileName,
            banner ? R"({"googleplay_has_banner": true})" : R"({"googleplay_has_banner": false})");
    };
    struct Run : testing::GameAtMenu {
        Run()
            : GameAtMenu({.beforeBuild =
                              [](GameAtMenu&) {
                                  // A new start reads the store from the disk.
                                  PreferenceStore::closeShared();
                              },
                          .settleFrames = 0,
                          .ownDataFolder = false}) {}
        float settingsBottom() const {
            return ui::rectOf(g.menu.settingsButton->object()).worldCorners()[0].y;
        }
    };
    const int settled = RemoteSettings::kCompletionFrames + AdService::kBannerLoadFrames + 10;
    float low = 0.0f, high = 0.0f;
    answer(false);
    {
        Run first;  // no answer kept yet: the room, given back when the settings say no
        first.h.frame();
        high = first.settingsBottom();
        first.h.frames(settled);
        low = first.settingsBottom();
        ASSERT_LT(low, high);
    }
    EXPECT_EQ(PreferenceStore::shared().getInt(AdvertisingControl::kBannerAnswerKey, -1), 0);
    {
        Run second;
        for (int i = 0; i < settled; ++i) {
            second.h.frame();
            ASSERT_EQ(second.settingsBottom(), low) << "frame " << i + 1 << ": no room shown";
        }
    }
    answer(true);
    {
        Run third;  // the last answer kept said no: no room until the settings allow one
        third.h.frame();
        EXPECT_EQ(third.settingsBottom(), low);
        third.h.frames(settled);
        EXPECT_EQ(third.settingsBottom(), high) << "the room made as the answer came";
    }
    EXPECT_EQ(PreferenceStore::shared().getInt(AdvertisingControl::kBannerAnswerKey, -1), 1);
    Run fourth;
    fourth.h.frame();
    EXPECT_EQ(fourth.settingsBottom(), high) << "from the first frame again";
}

// A window resized under the game: each tap fails the run when the banner (or
// anything else) covers its button; the expectations check that it opened.
TEST(BannerRoom, AfterEachResizeTheBottomRowIsAboveTheBannerAndTakesTaps) {
    testing::TempFolder folder;
    const std::vector<std::string> script = {
        R"({"t":0.5,"tap":"AcceptButton"})",
        R"({"t":1.6,"resize":[960,540]})",
        R"({"t":1.7,"tap":"SettingsButton"})",
        R"({"t":2.5,"expect":{"active":"SettingsPanel"}})",
        R"({"t":2.6,"tap":"SettingsBackButton"})",
        R"({"t":3.4,"resize":[200,200]})",
        R"({"t":3.5,"tap":"QuitButton"})",
        R"({"t":4.2,"expect":{"active":"QuitQuestion"}})",
        R"({"t":4.3,"tap":"QuitNoButton"})",
        R"({"t":5.0,"resize":[540,960]})",
        R"({"t":5.1,"tap":"SettingsButton"})",
        R"({"t":5.9,"expect":{"active":"SettingsPanel"}})",
    };
    const testing::ProgramRun run =
        testing::playScript(folder.path(), script, "", {.name = "resize", .timeoutSeconds = 120});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
}  // namespace clay::scenes
