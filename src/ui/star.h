// Star: one star of the rate-us pop-up's rows. It knows its place in the row
// (1 to 5) and shows its lit picture, _highlighted, while lit.
#pragma once

#include <cstdint>

#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

class Star : public Component {
public:
    Handle<SceneObject> _highlighted;  // scene-set
    std::int32_t _id = 0;

    void SetId(std::int32_t id) { _id = id; }
    std::int32_t GetInt() const { return _id; }
    void Highlight(bool on);

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;
};

}  // namespace clay
