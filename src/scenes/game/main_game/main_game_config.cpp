#include "scenes/game/main_game/main_game_config.h"

#include "app/app_manager.h"

namespace clay::scenes::main_game_config {

StoreLinks storeLinks() {
    StoreLinks links;
    links.appleStoreHost = "apps.apple.com";
    links.appleAppId = "0";  // not registered in the Apple store yet
    links.webAddress = "https://play.google.com/store/apps/details?id=org.clayspin.game";
    return links;
}

void applyAdIdentifiers(AppManager& app) {
    const auto set = [](const StoreAds& ads, std::string& appId, std::string& banner,
                        std::string& interstitial, std::string& exchange) {
        appId = ads.appId;
        banner = ads.bannerUnitId;
        interstitial = ads.interstitialUnitId;
        exchange = ads.exchangeUnitId;
    };
    set(kGooglePlayAds, app.googleplayAdmobAppId, app.googleplayAdmobBannerAdUnitId,
        app.googleplayAdmobInterstitialAdUnitId, app.googleplayMopubAdUnitId);
    set(kAmazonAds, app.amazonAdmobAppId, app.amazonAdmobBannerAdUnitId,
        app.amazonAdmobInterstitialAdUnitId, app.amazonMopubAdUnitId);
    set(kAppleAds, app.appleAdmobAppId, app.appleAdmobBannerAdUnitId,
        app.appleAdmobInterstitialAdUnitId, app.appleMopubAdUnitId);
}

}  // namespace clay::scenes::main_game_config
