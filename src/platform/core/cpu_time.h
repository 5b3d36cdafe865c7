// The CPU time the calling thread has used so far, for frame statistics: the
// work of a stage, without the time the thread waited or was not scheduled.
#pragma once

namespace clay {

// Milliseconds of CPU of the calling thread since it started; 0 where the
// system cannot tell.
double threadCpuMilliseconds();

}  // namespace clay
