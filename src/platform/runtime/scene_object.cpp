/*
 * Builds and reorders the tree of scene objects and carries active changes down it. Each object
 * owns its children and components, while roots sit in the runtime's list, so a move hands
 * ownership from one list to another. setActive and setParent both end in refreshHierarchy, which
 * recomputes the effective state and runs the component stages through the runtime. Structural
 * edits also bump one shared version counter that caches compare against. Objects already marked
 * as destroying stay in the tree, but lookups by name pass over them.
 */
#include "platform/runtime/scene_object.h"

#include <algorithm>
#include <optional>

#include "platform/core/log.h"
#include "platform/runtime/runtime.h"

namespace clay {

namespace {
std::uint64_t g_hierarchyVersion = 0;
}

std::uint64_t SceneObject::hierarchyVersion() {
    return g_hierarchyVersion;
}

void SceneObject::noteHierarchyChange() {
    ++g_hierarchyVersion;
}

SceneObject::SceneObject(Runtime& runtime, std::string name)
    : runtime_(&runtime), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    noteHierarchyChange();
    refreshHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// The effective state of a subtree depends on nothing above this object but `parentActive`, so an
// unchanged result ends the walk here. A child with its own flag off stays inactive when its
// parent comes on, and its subtree is not visited.
void SceneObject::refreshHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Switching off stops every sequence under here before any waiter carries on.
    std::optional<SequenceScheduler::WaiterHold> hold;
    // Lives until the function returns, so it also covers the walk through the children below.
    if (!now) hold.emplace(runtime_->sequences());
    // Components first, then children. A stage may add components (walked by
    // index), move children in or out (the walk keeps to the children there when
    // it began that are still here) or switch this object again (each step reads
    // the state as it is by then).
    for (size_t i = 0; i < components_.size(); ++i) {
        // The vector owns components by pointer, so this reference survives a stage that adds one
        // and makes the vector grow.
        Component& c = *components_[i];
        if (activeInHierarchy_) runtime_->awaken(c);
        runtime_->refreshLive(c);
        if (!activeInHierarchy_) c.stopAllSequences();
    }
    std::vector<Handle<SceneObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    for (const auto& handle : children) {
        SceneObject* child = handle.get();
        if (child && child->parent_ == this) child->refreshHierarchy(activeInHierarchy_);
    }
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a loop
    // Read before the detach, because world values depend on the parent chain that is about to
    // change.
    const Vec3 worldPosition = transform_.position();
    const Quat worldRotation = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();

    // An object in a tree being destroyed goes with it, wherever it is moved;
    // one moved into such a tree goes with that tree.
    const bool intoDoomedTree = parent && parent->destroying_;
    if (destroying_ && !intoDoomedTree) {
        log::warning("'" + name_ +
                     "' is being destroyed with its tree; moving it out does not keep it");
        // Once out of the doomed tree the object is no longer reached through its old parent, so
        // it needs its own entry in the destruction queue.
        runtime_->destroyObjects_.push_back(Handle<SceneObject>(this));
    }
    noteHierarchyChange();
    std::unique_ptr<SceneObject> self = runtime_->detach(*this);
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        runtime_->adoptRoot(std::move(self));
    }
    if (intoDoomedTree && !destroying_) runtime_->markDestroying(*this);
    if (keepWorldPose) {
        transform_.setPosition(worldPosition);
        transform_.setRotation(worldRotation);
        const Vec3 parentScale = parent ? parent->transform().lossyScale() : Vec3(1.0f);
        // Local scale is world scale over the parent's, per axis: world 6 under a parent of 2
        // gives 3. A parent axis of 0 gives 0 instead of a division by zero.
        transform_.setLocalScale(Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                      parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                      parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f));
    }
    // Runs last, so the stages it triggers see the new parent and the final pose.
    refreshHierarchy(parent ? parent->activeInHierarchy_ : true);
}

SceneObject* SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (!c->destroying_ && c->name_ == name) return c.get();
    return nullptr;
}

// An empty part stays on the same object, so "Mask//Image" finds the same as "Mask/Image", and an
// empty path returns this object. The first missing name ends the walk with null.
SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* at = this;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        at = part.empty() ? at : at->findChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : runtime_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// `index` is the final position: in A B C D, moving A to 2 erases it first, then inserts it into B
// C D, giving B C A D. Out-of-range values clamp to the ends, which setAsLastSibling relies on.
void SceneObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : runtime_->roots_;
    const int from = siblingIndex();
    if (from < 0) return;
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    noteHierarchyChange();
    auto self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

// Strict: an object is not its own child, so setParent tests that case separately.
bool SceneObject::isChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

SceneObject& SceneObject::createChild(std::string name) {
    return runtime_->createObject(std::move(name), this);
}

// The owner is set and the component stored before the runtime initialises it, so its first stages
// can already reach the object and its other components.
Component& SceneObject::attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.object_ = this;
    components_.push_back(std::move(component));
    noteHierarchyChange();
    if (destroying_) {
        // Too late to join: it goes with the object at the end of the frame, never awoken.
        log::warning("'" + ref.typeName() + "' was added to '" + name_ +
                     "' while it is being destroyed; it goes with it unwoken");
        ref.destroying_ = true;
        return ref;
    }
    runtime_->registerComponent(ref);
    runtime_->initialise(ref);
    return ref;
}

// Compares the exact type name, so unlike getComponent a base class's name does not find a derived
// component.
Component* SceneObject::getComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (!c->isDestroying() && c->typeName() == typeName) return c.get();
    return nullptr;
}

// A child belongs to its parent and would go with it, so the object becomes a root first, keeping
// its world pose and its own subtree.
void SceneObject::keepAcrossLoads() {
    if (parent_) setParent(nullptr, true);
    kept_ = true;
}

}  // namespace clay
