/*
 * Reads the calling thread's CPU clock and joins its seconds and nanoseconds into milliseconds.
 */
#include "platform/core/cpu_time.h"

#include <time.h>

namespace clay {

double threadCpuMilliseconds() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0.0;
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace clay
