/*
 * Supplies the scene's fixed store values: the links are returned by value, and the identifiers of
 * all three stores are copied into the advertising control, whichever store the build is for.
 */
#include "scenes/game/main_game/main_game_config.h"

#include "app/advertising_control.h"

namespace clay::scenes::main_game_config {

StoreLinks storeLinks() {
    StoreLinks links;
    links.appleStoreHost = "apps.apple.com";
    links.appleAppId = "0";  // not registered in the Apple store yet
    links.webAddress = "https://play.google.com/store/apps/details?id=org.clayspin.game";
    return links;
}

void applyAdIdentifiers(AdvertisingControl& adverts) {
    // The four targets are all strings, so swapped arguments would still compile: keep the order
    // app, banner, interstitial, exchange. The exchange unit goes into the fields with Mopub in
    // their names.
    const auto set = [](const StoreAds& ads, std::string& appId, std::string& banner,
                        std::string& interstitial, std::string& exchange) {
        appId = ads.appId;
        banner = ads.bannerUnitId;
        interstitial = ads.interstitialUnitId;
        exchange = ads.exchangeUnitId;
    };
    set(kGooglePlayAds, adverts.googleplayAdmobAppId, adverts.googleplayAdmobBannerAdUnitId,
        adverts.googleplayAdmobInterstitialAdUnitId, adverts.googleplayMopubAdUnitId);
    set(kAmazonAds, adverts.amazonAdmobAppId, adverts.amazonAdmobBannerAdUnitId,
        adverts.amazonAdmobInterstitialAdUnitId, adverts.amazonMopubAdUnitId);
    set(kAppleAds, adverts.appleAdmobAppId, adverts.appleAdmobBannerAdUnitId,
        adverts.appleAdmobInterstitialAdUnitId, adverts.appleMopubAdUnitId);
}

}  // namespace clay::scenes::main_game_config
