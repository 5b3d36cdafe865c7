// What button feedback asks of the shared manager object (the object of
// PriceManager::instance): the scale of a pressed button over time. The flow
// controller answers with the press curve the scene gave it; no answer (or no
// curve) and buttons do not spring. The curve is shared: a press holds it for
// as long as it springs.
#pragma once

#include <memory>

namespace clay {

class KeyedCurve;

class ButtonPressCurve {
public:
    virtual std::shared_ptr<KeyedCurve> buttonPressCurve() const = 0;

protected:
    // Never deleted through this face: the manager object owns what implements it.
    ~ButtonPressCurve() = default;
};

}  // namespace clay
