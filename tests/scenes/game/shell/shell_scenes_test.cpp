// The consent and blocking scenes: consent asked once and passed through on
// later starts, the terms page opened on the configured host, the blocking
// scene's message and store link; both built from their registered builders.
#include <gtest/gtest.h>

#include "app/gdpr_compliance.h"
#include "platform/services/link_opener.h"
#include "platform/store/preference_store.h"
#include "platform/ui/element.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "support/game_scenes.h"
#include "support/temp_folder.h"
#include "ui/localization_manager.h"

namespace clay {
namespace {

// A first scene of our own with the consent component, passing on to "empty".
GDPRCompliance* buildConsentOnly(SceneHarness& h) {
    testing::addGameScenes(h.runtime());
    GDPRCompliance* consent = nullptr;
    h.build([&](Runtime& rt) {
        consent = &rt.createObject("Consent").addComponent<GDPRCompliance>();
        // The scene name is set inside the build, before a frame runs, because on a later start
        // the component moves on within the first frame and the caller has no chance to set it.
        consent->gameSceneName = "empty";
    });
    return consent;
}

TEST(Consent, IsAskedOnceAndPassedThroughOnEveryLaterStart) {
    testing::ScopedDataFolder data;
    {
        // The inner block destroys this harness before the preference store is closed, so the
        // second start shares nothing with the first but the data folder, which outlives both.
        SceneHarness h;
        GDPRCompliance* consent = buildConsentOnly(h);
        h.frames(3);
        EXPECT_EQ(h.runtime().sceneName(), "") << "waits for the player";
        consent->acceptClicked();
        // The second click lands before a frame has run, as a double tap would. The outcome must
        // be the same as for one click: "empty" is loaded and the stored value is 1.
        consent->acceptClicked();
        h.frame();
        EXPECT_EQ(h.runtime().sceneName(), "empty");
    }
    PreferenceStore::closeShared();  // a restart
    // The shared store was just closed, so this 1 has to come back from what was saved, not from a
    // value still held in memory.
    EXPECT_EQ(PreferenceStore::shared().getInt(GDPRCompliance::kAgreedKey, 0), 1);
    SceneHarness h;
    buildConsentOnly(h);
    h.frame();
    EXPECT_EQ(h.runtime().sceneName(), "empty") << "without waiting for input";
}

TEST(Consent, TheTermsPageIsTermsHtmlOnTheHost) {
    // The first host has no final slash and must get one before the file name. The second has a
    // folder and a final slash, so the name is appended directly, without a doubled slash.
    for (const char* host : {"https://clayspin.example", "https://clayspin.example/legal/"}) {
        testing::ScopedDataFolder data;
        SceneHarness h;
        GDPRCompliance* consent = buildConsentOnly(h);
        consent->termsHost = host;
        // Clearing the record on each pass keeps the address opened for the previous host from
        // standing in for this one.
        LinkOpener::resetRecord();
        consent->termsAndServiceClicked();
        EXPECT_EQ(LinkOpener::lastOpened(), std::string(host).ends_with("/")
                                                ? std::string(host) + "terms.html"
                                                : std::string(host) + "/terms.html");
    }
}

TEST(ConsentScene, AcceptAndTermsButtonsDoTheirWork) {
    testing::ScopedDataFolder data;
    ui::UiHarness h(540, 960);
    ASSERT_TRUE(testing::loadGameScene(h, "Consent"));
    h.frame();
    auto* consent = h.runtime().findAll("Consent").front()->getComponent<GDPRCompliance>();
    // Replacing the name before Accept is tapped sends the scene on to "empty", so the full game
    // scene is not needed here.
    consent->gameSceneName = "empty";
    auto rect = [&](const char* name) -> ui::RectTransform& {
        return ui::rectOf(*h.runtime().findAll(name).front());
    };
    LinkOpener::resetRecord();
    h.tap(rect("TermsButton"));
    EXPECT_EQ(LinkOpener::lastOpened(), "https://clayspin.example/terms.html");
    // Reading the terms is not agreeing to them: the player stays on the consent scene until
    // Accept is tapped.
    EXPECT_EQ(h.runtime().sceneName(), "Consent");
    h.tap(rect("AcceptButton"));
    h.frame();
    EXPECT_EQ(h.runtime().sceneName(), "empty");
    EXPECT_EQ(PreferenceStore::shared().getInt(GDPRCompliance::kAgreedKey, 0), 1);

    // At the next start the card is not shown while the game scene loads.
    ui::UiHarness again(540, 960);
    // The agreement stored by the tap above is still in the shared store. The test asks for no
    // frame after loading, so the canvas must already be off by then, not hidden later.
    ASSERT_TRUE(testing::loadGameScene(again, "Consent"));
    EXPECT_FALSE(again.runtime().findAll("ConsentCanvas").front()->activeSelf());
}

TEST(CrashScene, SaysTheVersionCannotBePlayedAndOffersTheStore) {
    testing::ScopedDataFolder data;
    // The store's name is saved before the scene loads, so it is in place whenever the scene reads
    // it. With this value the button must open a link of the market scheme.
    PreferenceStore::shared().setString("store", "googleplay");
    ui::UiHarness h(540, 960);
    ASSERT_TRUE(testing::loadGameScene(h, "CrashScene"));
    h.frame();
    auto text = [&](const char* path) {
        return h.runtime().findAll(path).front()->getComponent<ui::Text>()->text;
    };
    EXPECT_EQ(text("Card/Title"), "This version of the game is no longer available.");
    EXPECT_FALSE(text("Card/Text").empty());
    LinkOpener::resetRecord();
    h.tap(ui::rectOf(*h.runtime().findAll("UpdateButton").front()));
    EXPECT_TRUE(LinkOpener::lastOpened().starts_with("market://details?id="));
}

}  // namespace
}  // namespace clay
