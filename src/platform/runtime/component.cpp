/*
 * Passes a component's requests on to the runtime that owns it and to that runtime's sequence
 * scheduler, both reached through object_. Enabling and resuming record the new state here first,
 * then let the runtime make the lifecycle calls or refill the update list. A component without an
 * object keeps its flags but starts and stops no sequences, while transform() and name() need the
 * object to be there.
 */
#include "platform/runtime/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/core/log.h"
#include "platform/runtime/runtime.h"

namespace clay {

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}

const std::string& Component::name() const {
    return object_->name();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    SceneObject::noteHierarchyChange();
    if (object_) object_->runtime().refreshLive(*this);
}

void Component::resumeUpdates() {
    // With the bit still set, the sweep would drop the component again after one update.
    leftStages_ &= static_cast<std::uint8_t>(~kLeftUpdate);
    if (object_) object_->runtime().resumeUpdates(*this);
}

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    const auto colon = name.rfind("::");
    // "clay::Halo" becomes "Halo"; a name without a namespace is returned whole.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

SequenceHandle Component::startSequence(Sequence sequence) {
    if (!object_ || !object_->activeInHierarchy() || destroyed_) {
        log::warning("Sequence could not be started because the object '" +
                     (object_ ? object_->name() : std::string("?")) + "' is inactive");
        return {};
    }
    auto handle = object_->runtime().sequences().start(*this, std::move(sequence));
    return handle;
}

void Component::stopSequence(SequenceHandle handle) {
    // A handle names one sequence, whichever component owns it.
    if (object_) object_->runtime().sequences().stop(handle);
}

void Component::stopAllSequences() {
    if (!object_) return;
    auto& scheduler = object_->runtime().sequences();
    // One waiting for another of these stops with it instead of carrying on.
    SequenceScheduler::WaiterHold hold(scheduler);
    // The loop walks a copy, so it stays valid if a stop changes sequences_.
    const auto handles = sequences_;
    for (const auto& handle : handles) scheduler.stop(handle);
    sequences_.clear();
}

bool Component::isRunning(SequenceHandle handle) const {
    return object_ && object_->runtime().sequences().isRunning(handle);
}

}  // namespace clay
