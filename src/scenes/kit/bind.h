// Button bindings for scene builders: a tap runs `action` on a
// component held by handle, so a tap after the component has gone does
// nothing. A missing button or target binds nothing.
#pragma once

#include <utility>

#include "platform/runtime/trackable.h"
#include "platform/ui/button.h"

namespace clay::scenes::kit::bind {

template <class T, class Action>
void tap(ui::Button* button, T* target, Action action) {
    if (!button || !target) return;
    Handle<T> held(target);
    button->onClick.add([held, action = std::move(action)] {
        if (T* t = held.get()) action(*t);
    });
}

}  // namespace clay::scenes::kit::bind
