// Components: the behaviours attached to scene objects.
//
// Stages, each called by the runtime only while the component is enabled and
// its object active in hierarchy (awake excepted):
//   awake        once, when the object is first active (even if the component is disabled)
//   onEnable     each time it becomes enabled and active
//   start        once, before its first fixed step or update
//   lateStart    once, after every start of the same batch (the starts of a
//                scene load, or the starts pending at the beginning of a frame)
//   fixedUpdate  every 0.02 s of game time
//   update       every frame
//   lateUpdate   every frame, after every update and after the frame's sequences
//   onDisable    each time it stops being enabled and active
//   onDestroy    once, when it is destroyed (only if it was awoken)
//   onApplicationQuit
// The runtime owns every component; others hold a Handle<T> where the target
// may go away. Destruction is deferred to the end of the frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/sequence.h"
#include "platform/runtime/trackable.h"

namespace clay {

class SceneObject;
class Transform;
class Runtime;
class CloneMap;

class Component : public Trackable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return live_; }
    bool isDestroying() const { return destroying_; }

    // The class name without namespaces, e.g. "Halo".
    virtual std::string typeName() const;

    // Runs `sequence` at once up to its first wait and keeps it until it ends.
    // Refused with a warning (an empty handle) when the object is inactive.
    SequenceHandle startSequence(Sequence sequence);
    // Stops the sequence the handle names, whichever component started it; an
    // ended or empty handle stops nothing.
    void stopSequence(SequenceHandle handle);
    // Stops every sequence this component owns; those among them waiting for
    // one another stop too instead of carrying on.
    void stopAllSequences();
    bool isRunning(SequenceHandle handle) const;

    template <class T>
    T* getComponent() const;

    // Cloning (runtime/clone.h). A type that can be copied adds a component of
    // its own type to `copy`, gives it its settings and returns it; by default
    // nothing is copied (null). Hook listeners are not settings: a copy starts
    // with none. References are copied as they are and put right afterwards:
    virtual Component* cloneInto(SceneObject& copy) const {
        (void)copy;
        return nullptr;
    }
    // Called on each copy once the whole tree is copied: references that lead
    // into the copied tree are pointed at the copies (map.remap).
    virtual void remapClonedReferences(const CloneMap& map) { (void)map; }

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void lateStart() {}
    // A component whose type leaves one of these three as it is (the empty one
    // here runs) is left out of that stage's sweep from then on, so idle
    // components cost the frame nothing; an override never calls these.
    virtual void update() { leftStages_ |= kLeftUpdate; }
    virtual void lateUpdate() { leftStages_ |= kLeftLateUpdate; }
    virtual void fixedUpdate() { leftStages_ |= kLeftFixedUpdate; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // A component whose update has nothing to do until something it is told
    // of changes leaves the update sweep from inside its update (it is left
    // out once that call returns) and comes back when told: resumeUpdates
    // puts it back in creation order (one brought back during the sweep
    // runs at its end, in creation order from the next frame). A component
    // that is switched off leaves every sweep until it is live again.
    void leaveUpdates() { leftStages_ |= kLeftUpdate; }
    void resumeUpdates();
    virtual void onApplicationQuit() {}

private:
    friend class Runtime;
    friend class SceneObject;
    friend class SequenceScheduler;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable ran and onDisable has not
    bool destroying_ = false;
    bool destroyed_ = false;
    size_t runtimeIndex_ = 0;
    static constexpr std::uint8_t kLeftFixedUpdate = 1, kLeftUpdate = 2, kLeftLateUpdate = 4;
    std::uint8_t leftStages_ = 0;       // the stages whose empty default ran
    size_t stageIndex_[3] = {0, 0, 0};  // where the runtime's stage lists hold it
    std::vector<SequenceHandle> sequences_;
};

}  // namespace clay

#include "platform/runtime/scene_object.h"

template <class T>
T* clay::Component::getComponent() const {
    return object_->getComponent<T>();
}
