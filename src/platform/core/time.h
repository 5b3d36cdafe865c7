// Frame time as the game sees it. The runtime writes it once per frame; during
// fixed steps deltaTime() reads the fixed step. Frame time is clamped to at most
// maximumDeltaTime (1/3 s) so a stall never turns into one giant step.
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

    // Written by the runtime.
    static void beginFrame(float clampedDeltaTime);
    static void setInFixedStep(bool on);
    static void reset();
};

}  // namespace clay
