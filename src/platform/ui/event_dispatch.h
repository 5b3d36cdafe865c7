// Internal to the event system and the toolkit: finding and calling the
// handler components of an object. Only live (active and enabled)
// components take part; handlers may destroy or hide things while being
// called, so each is checked again just before its call.
#pragma once

#include <vector>

#include "platform/runtime/scene_object.h"

namespace clay::ui {

template <class Handler>
bool hasHandler(const SceneObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && !c->isDestroying() && dynamic_cast<Handler*>(c.get()))
            return true;
    return false;
}

// The first object from `start` up through its parents with a handler.
template <class Handler>
SceneObject* findHandlerObject(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->parent())
        if (!o->isDestroying() && hasHandler<Handler>(*o)) return o;
    return nullptr;
}

template <class Handler, class Call>
void execute(SceneObject* target, Call&& call) {
    if (!target) return;
    std::vector<Handle<Component>> handlers;
    for (const auto& c : target->components())
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
            handlers.emplace_back(c.get());
    for (auto& h : handlers) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled() || c->isDestroying()) continue;
        call(*dynamic_cast<Handler*>(c));
    }
}

template <class Handler, class Call>
SceneObject* executeHierarchy(SceneObject* start, Call&& call) {
    SceneObject* target = findHandlerObject<Handler>(start);
    execute<Handler>(target, call);
    return target;
}

}  // namespace clay::ui
