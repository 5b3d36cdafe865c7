/*
 * Copies an object tree in passes: list the originals, make the bare objects, copy the components,
 * then remap references. The CloneMap filled on the way links each original to its copy and is
 * complete before a reference is remapped. The copied root stays inactive through all passes and
 * takes the original's flag last, which is what sets the copy's lifecycle going.
 */
#include "platform/runtime/clone.h"

#include <typeinfo>
#include <vector>

#include "platform/core/log.h"
#include "platform/runtime/runtime.h"

namespace clay {
namespace {

// A parent is listed before its children, so the parent index points to an earlier entry.
struct Node {
    const SceneObject* original;
    int parent;  // index into the list; -1 for the root
};

// The tree as it is before anything is made, so a copy placed inside its own
// original is not copied again.
void snapshot(const SceneObject& object, int parent, std::vector<Node>& out) {
    // Taken before the push, so it is this object's own place and can be handed to its children as
    // their parent; the root gets 0.
    const int index = static_cast<int>(out.size());
    out.push_back({&object, parent});
    for (int i = 0; i < object.childCount(); ++i) {
        const SceneObject* child = object.child(i);
        if (!child->isDestroying()) snapshot(*child, index, out);
    }
}

// Local values, so the copy sits under its new parent as the original sits under its own; its
// world position may differ.
void copyTransform(const Transform& from, Transform& to) {
    to.setLocalPosition(from.localPosition());
    to.setLocalRotation(from.localRotation());
    to.setLocalScale(from.localScale());
}

void copyComponents(const SceneObject& original, SceneObject& copy, CloneMap& map) {
    // By index: the original is not changed here, but its list may hold more than we add.
    const auto& components = original.components();
    for (size_t i = 0; i < components.size(); ++i) {
        const Component& component = *components[i];
        if (component.isDestroying()) continue;
        Component* made = component.cloneInto(copy);
        if (!made) {
            log::warning("The copy of '" + original.name() + "' goes without its " +
                         component.typeName() + ", which cannot be copied");
            continue;
        }
        // Compares the dynamic types. If B derives from A and only A implements cloneInto(),
        // copying a B yields an A, which is dropped here.
        if (typeid(*made) != typeid(component)) {
            // A type that inherits its base's copy would come back as the base.
            log::warning("The copy of '" + original.name() + "' goes without its " +
                         component.typeName() + ", which does not copy itself (its base made a " +
                         made->typeName() + ")");
            // destroy() only queues the component, and the root may become active before the queue
            // is flushed; being disabled keeps onEnable from running until then.
            made->setEnabled(false);
            copy.runtime().destroy(*made);
            continue;
        }
        made->setEnabled(component.enabled());
        // Only accepted copies are mapped, so a reference to a component that was left out keeps
        // pointing at the original.
        map.add(component, *made);
    }
}

}  // namespace

SceneObject* CloneMap::copyOf(const SceneObject* original) const {
    const auto it = objects_.find(original);
    return it == objects_.end() ? nullptr : it->second;
}

Component* CloneMap::copyOf(const Component* original) const {
    const auto it = components_.find(original);
    return it == components_.end() ? nullptr : it->second;
}

// Refusals come before anything is made, so they leave no partial tree behind. A caller's map is
// added to, not cleared.
SceneObject* cloneObject(const SceneObject& original, SceneObject* parent, CloneMap* mapOut) {
    if (original.isDestroying()) {
        log::warning("'" + original.name() + "' is being destroyed and cannot be copied");
        return nullptr;
    }
    if (parent && parent->isDestroying()) {
        log::warning("'" + original.name() + "' cannot be copied under '" + parent->name() +
                     "', which is being destroyed");
        return nullptr;
    }
    std::vector<Node> nodes;
    snapshot(original, -1, nodes);

    CloneMap local;
    CloneMap& map = mapOut ? *mapOut : local;
    Runtime& runtime = original.runtime();
    std::vector<SceneObject*> copies;
    copies.reserve(nodes.size());
    for (const Node& node : nodes) {
        // The parent's copy already exists, because nodes and copies share the same order.
        SceneObject* under = node.parent < 0 ? parent : copies[static_cast<size_t>(node.parent)];
        SceneObject& copy = runtime.createObject(node.original->name(), under);
        // The root stays inactive until every copy is complete; the others keep their own flag.
        copy.setActive(node.parent < 0 ? false : node.original->activeSelf());
        copyTransform(node.original->transform(), copy.transform());
        map.add(*node.original, copy);
        copies.push_back(&copy);
    }
    // A separate pass, so every object of the tree has its copy before the first cloneInto() runs.
    for (size_t i = 0; i < nodes.size(); ++i) copyComponents(*nodes[i].original, *copies[i], map);
    for (SceneObject* copy : copies)
        for (size_t i = 0; i < copy->components().size(); ++i) {
            // Looked up by index on each turn, so the loop holds no iterator into the list while
            // component code runs.
            Component& component = *copy->components()[i];
            if (!component.isDestroying()) component.remapClonedReferences(map);
        }
    copies.front()->setActive(original.activeSelf());
    return copies.front();
}

SceneObject* cloneObject(const SceneObject& original) {
    return cloneObject(original, original.parent());
}

}  // namespace clay
