// The pot in progress: the pot the player is throwing or painting and has not
// saved, kept in the preference store under a key of its own so that Continue
// brings it back after the library was browsed (the library's pots take the
// wheel while it is open) and after a quit or a kill.
//   "PotInProgress"   the record below as JSON text; absent when there is none
// The key is none of the library's (no decimal id, no "-Points" + id), and a
// record here is never listed, sold or counted by the library.
//
// Keep writes the record and persists, so a kill leaves the old record or the
// new one; when the disk cannot take it the run keeps it in memory and the
// next persist that succeeds takes it along. A save to the library forgets the record in the same
// persist as the save (Forget only changes memory; the save's persist takes
// it along). Everything read back is outside input: a record that does not
// read, or holds layers that are not PNG pictures within the library's
// limits, is refused with one warning and left as it is.
#pragma once

#include <optional>
#include <string>

#include "catalogue/pottery_points.h"
#include "platform/store/field_list.h"
#include "wheel/pot_on_wheel.h"

namespace clay {

struct PotInProgress {
    static constexpr const char* kKey = "PotInProgress";

    // The pot as a library record would hold it (no name, id, photograph or price).
    PotteryPoints pot;
    // Fired and being painted; otherwise still on the wheel being thrown.
    bool fired = false;
    // What the shaping is worth so far (the wheel's running estimate).
    float estimatedPrice = 0.0f;

    CLAY_FIELDS(pot, fired, estimatedPrice)

    // Writes `wheel` as the pot in progress and persists; false (with a
    // warning) when its layers do not encode or the persist failed.
    static bool Keep(const PotOnWheel& wheel, bool fired);
    // The pot in progress, read and checked; none when there is none, or
    // (with a warning) when the stored record is damaged.
    static std::optional<PotInProgress> Read();
    // Whether a record is stored (it may still be damaged; Read says).
    static bool Stored();
    // Drops the record from memory; the next persist takes that to the disk.
    static void Forget();
};

}  // namespace clay
