// Where the rate-us pop-up sends a player who gives five stars: the page of
// the game in the store the build was made for, chosen by the "store"
// preference ("googleplay", "amazon" or "apple"), or a fixed web page for any
// other value. The Apple host, the game's numeric Apple store id and the web
// page are configuration, kept here.
#pragma once

#include <string>
#include <string_view>

namespace clay {

struct StoreLinks {
    std::string appleStoreHost = "apps.apple.com";
    // The numeric id the Apple store gives the game when it is registered there; 0 until then.
    std::string appleAppId = "0";
    // The game's page on the web, for builds of any other store.
    std::string webAddress = "https://play.google.com/store/apps/details?id=org.clayspin.game";

    // "market://details?id=<package>", "amzn://apps/android?asin=",
    // "itms-apps://<host>/app/id<id>" or webAddress.
    std::string linkFor(std::string_view store) const;
};

}  // namespace clay
