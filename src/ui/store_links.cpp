#include "ui/store_links.h"

#include "platform/services/application.h"

namespace clay {

std::string StoreLinks::linkFor(std::string_view store) const {
    if (store == "googleplay")
        return "market://details?id=" + std::string(Application::identifier());
    // The Amazon link carries no product id: which one it should carry is still open.
    if (store == "amazon") return "amzn://apps/android?asin=";
    if (store == "apple") return "itms-apps://" + appleStoreHost + "/app/id" + appleAppId;
    return webAddress;
}

}  // namespace clay
