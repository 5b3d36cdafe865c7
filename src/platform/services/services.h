// The platform services of one runtime: the launch settings of the run, the
// main-loop queue that delivers the services' notifications, the advertising
// service with its two mediation partners and test screen, remote settings
// and push notifications.
//
// Services::of(runtime) makes them on first use and hands the same ones out
// until the runtime goes: the runtime owns them through the listener that
// pumps their queue among its input sources (once a frame, at the start of
// the frame, before the frame's input applies, and before the other input
// sources when the services were made first, as the session does). So every
// runtime starts with fresh services,
// and tests that build a runtime of their own need no reset. Components reach
// them as Services::of(object().runtime()); Services::current() is those of
// Runtime::current(). Main thread only.
//
// Scene loading by name and quitting are the runtime's own
// (Runtime::loadScene, Runtime::quit).
#pragma once

#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/services/advertising.h"
#include "platform/services/launch_settings.h"
#include "platform/services/main_loop_queue.h"
#include "platform/services/mediation.h"
#include "platform/services/push_notifications.h"
#include "platform/services/remote_settings.h"

namespace clay {

class Services : public std::enable_shared_from_this<Services> {
public:
    static Services& of(Runtime& runtime);
    // Those of Runtime::current(); there must be a runtime.
    static Services& current();

    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    Runtime& runtime() const { return runtime_; }
    // Takes the command line's settings (the main loop does, before the first scene).
    void configure(const LaunchSettings& settings);

    LaunchSettings launch;
    MainLoopQueue mainLoop;
    AdService ads{*this};
    MediationPartner firstPartner{"Partner network"};
    MediationPartner secondPartner{"Partner exchange"};
    MediationTestScreen mediationTestScreen;
    RemoteSettings remoteSettings{mainLoop};
    PushService push{mainLoop};

private:
    explicit Services(Runtime& runtime) : runtime_(runtime) {}

    Runtime& runtime_;
};

}  // namespace clay
