// The configuration "Main Game" is built with: the advertising identifiers of
// each store build and the store pages the rate-us pop-up sends a player to.
// There is no configuration file; these values are the scene's, and the
// advertising control and the rate-us pop-up take them from the builder. (The terms
// page's host is the consent scene's, which is the only one to open it.)
#pragma once

#include "ui/store_links.h"

namespace clay {
class AdvertisingControl;
}

namespace clay::scenes::main_game_config {

// One store build's identifiers at the advertising service.
struct StoreAds {
    const char* appId;
    const char* bannerUnitId;
    const char* interstitialUnitId;
    const char* exchangeUnitId;  // the second mediation partner's unit
};

inline constexpr StoreAds kGooglePlayAds{"clayspin-googleplay-app", "clayspin-googleplay-banner",
                                         "clayspin-googleplay-interstitial",
                                         "clayspin-googleplay-exchange"};
inline constexpr StoreAds kAmazonAds{"clayspin-amazon-app", "clayspin-amazon-banner",
                                     "clayspin-amazon-interstitial", "clayspin-amazon-exchange"};
inline constexpr StoreAds kAppleAds{"clayspin-apple-app", "clayspin-apple-banner",
                                    "clayspin-apple-interstitial", "clayspin-apple-exchange"};

// The store pages of the game.
StoreLinks storeLinks();

// Gives the flow controller the identifiers of every store build.
void applyAdIdentifiers(AdvertisingControl& adverts);

}  // namespace clay::scenes::main_game_config
