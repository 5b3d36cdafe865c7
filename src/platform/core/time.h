// Frame time as the game sees it. The runtime writes it once per frame; during
// fixed steps deltaTime() reads the fixed step. Frame time is clamped to at most
// maximumDeltaTime (1/3 s) so a stall never turns into one giant step.
// Every clock that sums frame times (seconds waits, fixed steps, SceneHarness::runFor,
// the scripted-run clock) asks reached() whether a time has come.
#pragma once

#include <cstdint>

namespace clay {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float deltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    // Game time since start: the sum of every frame's clamped time.
    static double time();
    static std::int64_t frameCount();
    static bool inFixedStep();

    // The frame-rate cap the game asks for; <= 0 means none. The main loop
    // applies it in a window only, never in scripted or test runs.
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);

    // Whether `elapsed` seconds of summed frame times have reached `target` seconds.
    // Single-precision frame times sum a hair short of the decimal times they stand
    // for (fifty frames of 0.02 s make 0.99999998 s), so a target counts as reached
    // within a relative slack of a few float roundings: N frames of dt reach N x dt,
    // and N - 1 frames do not (for N below four million).
    static constexpr double kSummedTimeSlack = 1.0 / (1 << 22);
    static bool reached(double elapsed, double target) {
        return elapsed >= target - (target > 0.0 ? target * kSummedTimeSlack : 0.0);
    }

    // Written by the runtime.
    static void beginFrame(float clampedDeltaTime);
    static void setInFixedStep(bool on);
    static void reset();
};

}  // namespace clay
