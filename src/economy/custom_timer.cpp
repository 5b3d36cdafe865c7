/*
 * Measures the whole hours since a timer last fired and fires its hook when the interval is
 * reached. LoadData brings in the record and then runs the check; a due timer moves its date to
 * now, saves it and only then invokes the hook. The date lives in stored_, which stays empty while
 * the record cannot be read, and the check does nothing in that state.
 */
#include "economy/custom_timer.h"

#include <chrono>
#include <limits>

#include "economy/record_labels.h"
#include "economy/stored_record.h"
#include "platform/core/log.h"

namespace clay {

std::string CustomTimer::preferenceKey() const {
    return stored::join({ID, "Event", std::to_string(hourInterval)});
}

Result<std::string> CustomTimer::recordKey() const {
    return stored::recordKey({preferenceKey(), labels::kTimer});
}

// A failed read leaves stored_ empty, so the next call tries again. A new record is kept in memory
// before it is saved: if that save fails, the error is returned but the timer counts as loaded.
Status CustomTimer::ensureLoaded() {
    if (stored_) return {};
    auto key = recordKey();
    if (!key) return Failure{"The timer " + ID + " cannot be stored: " + key.error()};
    auto record = stored::load<UserCustomEventData>(preferenceKey(), *key);
    if (!record) return Failure{"The timer " + ID + " cannot be read: " + record.error()};
    if (record->has_value()) {
        stored_ = **record;
        return {};
    }
    stored_ = UserCustomEventData{};
    return stored::save(*stored_, preferenceKey(), *key);
}

Status CustomTimer::LoadData() {
    if (auto status = ensureLoaded(); !status) {
        log::warning(status.error());
        return status;
    }
    ActivateIntervale();
    return {};
}

Status CustomTimer::SaveData() {
    if (auto status = ensureLoaded(); !status) return status;
    auto key = recordKey();
    if (!key) return Failure{key.error()};
    return stored::save(*stored_, preferenceKey(), *key);
}

// On a timer not yet loaded this also runs the check, so a due timer fires inside the call and the
// date returned is the new one. The calls do not nest further, because stored_ is set by the time
// the check asks for the date.
UtcTime CustomTimer::LastDayOpened() {
    if (!stored_) (void)LoadData();
    return stored_ ? Clock::fromFileTime(stored_->lastDayOpen) : Clock::fileTimeEpoch();
}

void CustomTimer::SetLastDayOpened(UtcTime date) {
    if (!stored_) (void)LoadData();
    if (!stored_) return;
    auto value = JsonDateTime::FromDate(date);
    if (!value) {
        log::warning("The timer " + ID + " cannot keep that date: " + value.error());
        return;
    }
    stored_->lastDayOpen = value->value;
}

void CustomTimer::ActivateIntervale() {
    if (IntervalFinished()) OnTimeFinished.invoke(hourInterval);
}

bool CustomTimer::IntervalFinished() {
    if (!active) return false;
    const UtcTime last = LastDayOpened();
    // Without a record the date above is only the epoch, which would make the timer look due.
    if (!stored_) return false;
    const UtcTime now = Clock::now();
    // A stored date is outside input: one near either end of the count lies
    // further from now than the count reaches, so the difference stops at its end.
    std::int64_t elapsed = 0;
    if (__builtin_sub_overflow(now.time_since_epoch().count(), last.time_since_epoch().count(),
                               &elapsed))
        elapsed = now > last ? std::numeric_limits<std::int64_t>::max()
                             : std::numeric_limits<std::int64_t>::min();
    // Floor counts only full hours: 23 h 59 min is 23, short of an interval of 24. It also turns
    // half an hour before the stored date into -1 rather than 0, so an interval of 0 does not fire
    // then.
    const auto hours = std::chrono::floor<std::chrono::hours>(FileTimeTicks(elapsed)).count();
    if (hours < hourInterval) return false;
    SetLastDayOpened(now);
    // A failed save is only logged: the timer still fires, and its new date holds in memory alone.
    if (auto status = SaveData(); !status) log::warning(status.error());
    return true;
}

}  // namespace clay
