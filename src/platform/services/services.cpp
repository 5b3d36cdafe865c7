/*
 * Ties one set of services to each runtime. The listener added to the runtime's input sources
 * holds the owning pointer and pumps the queue, while the static list keeps weak pointers for
 * lookup, so it never prolongs a set's life.
 */
#include "platform/services/services.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace clay {
namespace {
struct Attached {
    const Runtime* runtime;
    std::weak_ptr<Services> services;  // expires when the runtime's input stage goes
};

std::vector<Attached>& attached() {
    static std::vector<Attached> list;
    return list;
}
}  // namespace

Services& Services::of(Runtime& runtime) {
    auto& list = attached();
    // Dropping expired entries first matters: a new runtime may get the address of a destroyed
    // one, and a stale match would make the lock() below yield null.
    std::erase_if(list, [](const Attached& a) { return a.services.expired(); });
    for (const auto& a : list)
        if (a.runtime == &runtime) return *a.services.lock();
    auto services = std::shared_ptr<Services>(new Services(runtime));
    runtime.inputSources.add([services] { services->mainLoop.pump(Time::frameCount()); });
    list.push_back({&runtime, services});
    return *services;
}

Services& Services::current() {
    Runtime* runtime = Runtime::current();
    assert(runtime && "the services belong to a runtime");
    return of(*runtime);
}

void Services::configure(const LaunchSettings& settings) {
    launch = settings;
    // Set before the log line, which reads the path back through file().
    remoteSettings.setFile(settings.remoteSettingsFile);
    log::info("Launch settings: store '" + settings.store + "', debug " +
              (settings.debug ? "on" : "off") + ", mediation test " +
              (settings.mediationTest ? "on" : "off") + ", remote settings '" +
              remoteSettings.file().string() + "'");
}

}  // namespace clay
