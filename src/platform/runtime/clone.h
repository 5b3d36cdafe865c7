// Cloning: a copy of an object with its children and components, the way a
// template is stamped out (pooled strip buttons, list rows).
//
// What is copied: each object's name, active flag and local position,
// rotation and scale; the children, in order; and every component whose type
// can be copied (Component::cloneInto), enabled or disabled as the original.
// A component whose type cannot be copied is left out with a warning.
// Children and components that are being destroyed are left out. The copy is
// not kept across loads even when the original is.
//
// References: each copy starts with its original's references; once the whole
// tree is copied every copy is asked to point the ones that lead into the
// copied tree at the copies (remapClonedReferences with a CloneMap). References
// to anything outside the tree stay: a texture, a toggle group above the
// template, the manager a button reports to.
//
// Hook listeners are not copied (a copied Button's onClick is empty): a
// listener is a closure over its own targets, which the runtime cannot see
// into, so a copied listener would act on the original's objects. Whoever
// clones a button wires the copy's listeners.
//
// Lifecycle: the copy is put together under an inactive root, so no copied
// component wakes while others are still missing or unmapped. Then the root
// takes the original's active flag: an active copy's components get awake and
// onEnable at once and start with the next start pass, like any object made
// during a frame; inside a scene build they wait for the build as usual.
#pragma once

#include <type_traits>
#include <unordered_map>

#include "platform/runtime/component.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/trackable.h"

namespace clay {

// Originals of one cloned tree and their copies.
class CloneMap {
public:
    void add(const SceneObject& original, SceneObject& copy) { objects_[&original] = &copy; }
    void add(const Component& original, Component& copy) { components_[&original] = &copy; }

    // The copy of an original in the cloned tree; null for anything outside it.
    SceneObject* copyOf(const SceneObject* original) const;
    Component* copyOf(const Component* original) const;

    // A reference as a copy should hold it: the copy of its target when the
    // target is in the cloned tree, else the target itself.
    template <class T>
    T* remap(T* reference) const {
        if (!reference) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            Component* copy = copyOf(static_cast<const Component*>(reference));
            return copy ? static_cast<T*>(copy) : reference;
        } else if constexpr (std::is_same_v<SceneObject, std::remove_const_t<T>>) {
            SceneObject* copy = copyOf(reference);
            return copy ? copy : reference;
        } else {
            return reference;
        }
    }
    template <class T>
    Handle<T> remap(const Handle<T>& reference) const {
        return Handle<T>(remap(reference.get()));
    }

    size_t objectCount() const { return objects_.size(); }
    size_t componentCount() const { return components_.size(); }

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

// Copies `original` and everything under it as the last child of `parent`
// (null: a new root). `map`, when given, receives every original and its
// copy. An original that is being destroyed is not copied (a warning, null).
SceneObject* cloneObject(const SceneObject& original, SceneObject* parent, CloneMap* map = nullptr);
// The same, beside the original (under the original's parent).
SceneObject* cloneObject(const SceneObject& original);

// Copies the component's object (as above) and returns the copy of the
// component itself; null when nothing was copied or its type cannot be.
template <class T>
requires std::is_base_of_v<Component, T> T* cloneObject(const T& component, SceneObject* parent) {
    CloneMap map;
    if (!cloneObject(component.object(), parent, &map)) return nullptr;
    return static_cast<T*>(map.copyOf(static_cast<const Component*>(&component)));
}

}  // namespace clay
