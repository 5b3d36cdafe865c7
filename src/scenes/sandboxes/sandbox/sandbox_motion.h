// The sandbox's moving parts: a turntable that turns its object about its
// own up axis, and a pulse that swells a blend shape back and forth.
#pragma once

#include "platform/core/hook.h"
#include "platform/runtime/component.h"

namespace clay {
class SkinnedMeshRenderer;
}

namespace clay::scenes {

class Turntable : public Component {
public:
    float degreesPerSecond = 90.0f;

protected:
    void update() override;
};

// Starts the jungle track when the sandbox starts, as the game does.
class SandboxMusic : public Component {
protected:
    void start() override;
};

// Runs its listeners at start, after every object of the scene has woken.
class OnStart : public Component {
public:
    Hook<> listeners;

protected:
    void start() override { listeners.invoke(); }
};

class BlendPulse : public Component {
public:
    SkinnedMeshRenderer* target = nullptr;  // scene-set
    int shape = 0;
    float period = 2.0f;  // seconds for one swell and back

protected:
    void update() override;

private:
    float elapsed_ = 0.0f;
};

}  // namespace clay::scenes
