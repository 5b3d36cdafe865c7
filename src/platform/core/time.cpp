/*
 * Keeps the frame clock in file-level variables that beginFrame() advances and the readers return.
 * While the fixed-step flag is on, deltaTime() gives the fixed step, and the stored frame time
 * stays as it was for when the flag goes off.
 */
#include "platform/core/time.h"

namespace clay {
namespace {
float g_deltaTime = 0.0f;
double g_time = 0.0;
std::int64_t g_frameCount = 0;
bool g_inFixedStep = false;
int g_targetFrameRate = -1;
}  // namespace

float Time::deltaTime() {
    return g_inFixedStep ? kFixedDeltaTime : g_deltaTime;
}
double Time::time() {
    return g_time;
}
std::int64_t Time::frameCount() {
    return g_frameCount;
}
bool Time::inFixedStep() {
    return g_inFixedStep;
}
int Time::targetFrameRate() {
    return g_targetFrameRate;
}
void Time::setTargetFrameRate(int framesPerSecond) {
    g_targetFrameRate = framesPerSecond;
}

// The caller does the clamping; the value is stored and summed as given.
void Time::beginFrame(float clampedDeltaTime) {
    g_deltaTime = clampedDeltaTime;
    g_time += clampedDeltaTime;
    ++g_frameCount;
}

void Time::setInFixedStep(bool on) {
    g_inFixedStep = on;
}

void Time::reset() {
    g_deltaTime = 0.0f;
    g_time = 0.0;
    g_frameCount = 0;
    g_inFixedStep = false;
    g_targetFrameRate = -1;
}

}  // namespace clay
