// The platform's made-up full disk (platform/store/disk_faults.h) for the
// life of a guard, emptied again however the test ends.
#pragma once

#include "platform/store/disk_faults.h"

namespace clay::testing {

struct FullDisk {
    FullDisk() { disk_faults::setFull(true); }
    ~FullDisk() { disk_faults::setFull(false); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

}  // namespace clay::testing
