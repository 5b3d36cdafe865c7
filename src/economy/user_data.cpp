/*
 * Creates a new player's dated record and converts UTC times to stored ticks, passing on the
 * clock's failure.
 */
#include "economy/user_data.h"

namespace clay {

UserData UserData::createNew() {
    UserData data;
    data.lastDayOpenedPutty = Clock::shortDateText();
    data.lastDayOpenedCoins = data.lastDayOpenedPutty;
    return data;
}

Result<JsonDateTime> JsonDateTime::FromDate(UtcTime date) {
    auto ticks = Clock::toFileTime(date);
    if (!ticks) return Failure{ticks.error()};
    return JsonDateTime{*ticks};
}

}  // namespace clay
