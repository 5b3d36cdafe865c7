// Toggle: a Selectable with an on/off value that a tap flips. onValueChanged
// hears every change made by a tap or by setIsOn (not by
// setIsOnWithoutNotify). The checkmark graphic is shown while on (its tint
// alpha is 1, else 0). In a ToggleGroup, turning one toggle on turns the
// others off; with allowSwitchOff false the last one on cannot be tapped off.
#pragma once

#include <vector>

#include "platform/core/hook.h"
#include "platform/runtime/trackable.h"
#include "platform/ui/selectable.h"

namespace clay::ui {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    Hook<bool> onValueChanged;
    Handle<Graphic> graphic;  // the checkmark

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& eventData) override;

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showCheckmark();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff(bool notify = true);

    Component* cloneInto(SceneObject& copy) const override;

private:
    friend class Toggle;
    void add(Toggle& toggle);
    void remove(Toggle& toggle);
    void turnedOn(Toggle& toggle, bool notify);
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace clay::ui
