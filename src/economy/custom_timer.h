// A named interval in hours that fires OnTimeFinished(hourInterval) once the
// interval has passed since it last fired. The time of the last firing is a
// stored record (UserCustomEventData) under ID + "Event" + hourInterval, so
// two timers with the same ID and interval share one record.
//
// Elapsed time is counted in whole hours in total (an interval of 24 hours or
// more is reached after that many hours), not as the hour of the day. A new
// timer's stored date is 0 (1601-01-01 UTC), so it is due at its first check.
// A timer that is not active never fires and never changes its date.
// The ID must be long enough for the record key (ID + "Event" + interval +
// the timer label reach 16 characters: 4 characters with a one-digit
// interval); a shorter one, or a record that cannot be read, fails the load
// with a warning, fires nothing and leaves the stored record alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "economy/user_data.h"
#include "platform/core/hook.h"
#include "platform/core/result.h"
#include "platform/services/clock.h"

namespace clay {

class CustomTimer {
public:
    std::string ID;
    std::int32_t hourInterval = 0;
    bool active = true;
    // Checked by the economy manager after start-up.
    bool autoRenew = true;
    Hook<int> OnTimeFinished;

    // The last firing (UTC); reading and writing load the record first (and a
    // first load also checks the timer).
    UtcTime LastDayOpened();
    void SetLastDayOpened(UtcTime date);

    // Reads the record when it is not loaded yet (none: a new one, saved at
    // once), then checks the timer.
    Status LoadData();
    Status SaveData();
    void ActivateIntervale();
    // True when the timer fired: its new date is now and it has been saved.
    bool IntervalFinished();

    std::string preferenceKey() const;
    Result<std::string> recordKey() const;
    bool loaded() const { return stored_.has_value(); }

private:
    Status ensureLoaded();
    std::optional<UserCustomEventData> stored_;
};

}  // namespace clay
