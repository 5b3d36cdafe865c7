// Scene objects: a name, an active flag, a transform, ordered children and
// components. Active in hierarchy = active itself and every parent.
// Roots belong to the runtime, children to their parent, components to their
// object. Changing children or components while the runtime walks them is
// safe: stages walk the runtime's flat component list, an activation walk keeps
// to the children there when it began that are still there, destruction waits
// for the end of the frame.
// An object being destroyed goes with its tree wherever it is moved (setParent,
// keepAcrossLoads warn that it is not kept); objects moved or created into such
// a tree go with it, and components added to it come unwoken and go with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/trackable.h"
#include "platform/runtime/transform.h"

namespace clay {

class Component;
class Runtime;

class SceneObject : public Trackable {
public:
    SceneObject(Runtime& runtime, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    // Moves the object under `parent` (null: a root), as the last child.
    void setParent(SceneObject* parent, bool keepWorldPose = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* child(int index) const;
    // The first direct child with this name.
    SceneObject* findChild(std::string_view name) const;
    // Walks direct children by names separated by '/', e.g. "Mask/Image".
    SceneObject* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    void setAsFirstSibling() { setSiblingIndex(0); }
    bool isChildOf(const SceneObject& ancestor) const;

    SceneObject& createChild(std::string name);

    template <class T, class... Args>
    T& addComponent(Args&&... args);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // This object first, then its children depth-first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T>
    T* getComponentInParent() const;
    Component* getComponentByTypeName(std::string_view typeName) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Keeps the object (moved to the root) when another scene loads.
    void keepAcrossLoads();
    bool keptAcrossLoads() const { return kept_; }
    bool isDestroying() const { return destroying_; }
    Runtime& runtime() const { return *runtime_; }

    // Counts changes of any object's children, sibling order, parent, active flag or
    // components (added, enabled, disabled, destroyed), so that caches built from the
    // hierarchy (the interface's layout) can tell cheaply that nothing moved.
    static std::uint64_t hierarchyVersion();
    static void noteHierarchyChange();

private:
    friend class Runtime;

    Component& attach(std::unique_ptr<Component> component);
    void refreshHierarchy(bool parentActive);

    Runtime* runtime_;
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool kept_ = false;
    bool destroying_ = false;
    SceneObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace clay

// Component must be complete for the member templates below.
#include "platform/runtime/component.h"

namespace clay {

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
}

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& c : components_)
        if (!c->isDestroying())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->isDestroying())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (const auto& child : children_)
        if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (const auto& child : children_)
        for (T* t : child->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

}  // namespace clay
