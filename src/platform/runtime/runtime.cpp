/*
 * Owns the scene's root objects and drives components through awake, enabling, start, the
 * per-frame stages and destruction. A registered component enters one list in creation order and
 * three stage lists; removal leaves null slots, which flushDestroyed() closes so that indices hold
 * in between. destroy() marks and queues, and the flush at the end of a frame or in a scene unload
 * makes the callbacks and frees. Building a scene queues new components in a DeferredLifecycle,
 * whose end wakes, enables and starts them in separate passes. frame() fixes the order: input,
 * starts, fixed steps, updates, sequences, late updates, drawing, destruction, then a requested
 * scene load.
 */
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <cmath>

#include "platform/core/cpu_time.h"
#include "platform/core/drawing_scope.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace clay {
namespace {
// Each runtime saves the previous value when constructed and puts it back when destroyed, so
// nested runtimes have to end in reverse order of construction.
Runtime* g_current = nullptr;

using Clock = std::chrono::steady_clock;
double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Ancestors between two names may be skipped: for the names Menu and Row, a Row under List under
// Menu matches, because the walk passes List and takes want from 1 to 0 at Menu. An empty list of
// names matches nothing.
bool pathMatches(const SceneObject& object, const std::vector<std::string_view>& names) {
    if (names.empty() || object.name() != names.back()) return false;
    // The other names must appear among the ancestors, in order, nearest last.
    size_t want = names.size() - 1;
    for (const SceneObject* o = object.parent(); o && want > 0; o = o->parent())
        if (o->name() == names[want - 1]) --want;
    return want == 0;
}

void collect(SceneObject& object, const std::vector<std::string_view>& names, bool activeOnly,
             std::vector<SceneObject*>& out) {
    if (object.isDestroying()) return;
    // Nothing below an inactive object is active in hierarchy, so the whole subtree can be
    // skipped.
    if (activeOnly && !object.activeInHierarchy()) return;
    if (pathMatches(object, names)) out.push_back(&object);
    for (int i = 0; i < object.childCount(); ++i) collect(*object.child(i), names, activeOnly, out);
}
}  // namespace

Runtime::Runtime() : previous_(g_current) {
    g_current = this;
    Time::reset();
}

Runtime::~Runtime() {
    {
        // Tear down like an unload, so onDisable/onDestroy run and sequences stop.
        for (auto& root : roots_) root->kept_ = false;
        unloadScene();
    }
    // Restored after the teardown, so onDisable and onDestroy still find this runtime through
    // current().
    g_current = previous_;
}

Runtime* Runtime::current() {
    return g_current;
}

// --- objects ----------------------------------------------------------------

SceneObject& Runtime::createObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    SceneObject::noteHierarchyChange();
    if (parent) {
        ref.parent_ = parent;
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
        ref.destroying_ = parent->destroying_;  // born into a tree that is going: it goes too
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return ref;
}

std::vector<SceneObject*> Runtime::roots() const {
    std::vector<SceneObject*> out;
    for (const auto& r : roots_)
        if (!r->destroying_) out.push_back(r.get());
    return out;
}

SceneObject* Runtime::findRoot(std::string_view name) const {
    for (const auto& r : roots_)
        if (!r->destroying_ && r->name() == name) return r.get();
    return nullptr;
}

std::vector<SceneObject*> Runtime::findAll(std::string_view path, bool activeOnly) const {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const auto slash = path.find('/');
        // Empty parts are dropped: "/A//B" gives A and B. A path that is empty or holds nothing
        // but slashes gives no names and so finds nothing.
        if (slash != 0) names.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    std::vector<SceneObject*> out;
    for (const auto& r : roots_) collect(*r, names, activeOnly, out);
    return out;
}

void Runtime::adoptRoot(std::unique_ptr<SceneObject> object) {
    roots_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Runtime::detach(SceneObject& object) {
    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &object) {
            // Taken out before the erase, which would otherwise free the object while parent_ is
            // still to be cleared. The caller now owns the object and its subtree.
            auto owned = std::move(*it);
            list.erase(it);
            object.parent_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void Runtime::markDestroying(SceneObject& object) {
    SceneObject::noteHierarchyChange();
    // Look-ups and stages skip the whole subtree from now on.
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        for (auto& c : o->components_) c->destroying_ = true;
        for (auto& child : o->children_) stack.push_back(child.get());
    }
}

// An object inside a tree already marked returns at once, so it goes with that tree and is not
// queued a second time. The queue holds handles because an entry may be freed by an earlier one
// before its turn.
void Runtime::destroy(SceneObject& object) {
    if (object.destroying_) return;
    markDestroying(object);
    destroyObjects_.push_back(Handle<SceneObject>(&object));
}

void Runtime::destroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    SceneObject::noteHierarchyChange();
    destroyComponents_.push_back(Handle<Component>(&component));
}

// Destroyed components leave null slots until the next flush closes them, so the list's size may
// be too large.
size_t Runtime::componentCount() const {
    return static_cast<size_t>(std::count_if(components_.begin(), components_.end(),
                                             [](Component* c) { return c != nullptr; }));
}

// --- lifecycle ----------------------------------------------------------------

void Runtime::registerComponent(Component& component) {
    // The index doubles as the creation order by which the stage lists are sorted later.
    component.runtimeIndex_ = components_.size();
    components_.push_back(&component);
    for (int s = 0; s < 3; ++s) {
        component.stageIndex_[s] = stageLists_[s].size();
        // Every component enters all three stages at first; whether its type overrides a stage
        // shows only when the empty default runs and sets its bit in leftStages_.
        stageLists_[s].push_back(&component);
    }
}

void Runtime::rejoinStage(Component& component, int stage) {
    std::vector<Component*>& list = stageLists_[stage];
    // The stored index may point at a slot that has since been emptied, so it counts only if the
    // slot still holds this component. Appending a component that is already listed would run it
    // twice in a sweep.
    const size_t at = component.stageIndex_[stage];
    if (at < list.size() && list[at] == &component) return;
    component.stageIndex_[stage] = list.size();
    list.push_back(&component);
    // The component now stands at the end, out of creation order; the bit asks for a sort before
    // the stage's next sweep or in the next flush.
    stagesRejoined_ |= static_cast<std::uint8_t>(1u << stage);
}

void Runtime::resumeUpdates(Component& component) {
    rejoinStage(component, 1);
}

// A component that goes live takes part again in the stages it has not left
// for good (those whose empty default it runs).
void Runtime::rejoinStages(Component& component) {
    // The position in this array is the stage number used by stageLists_ and stageIndex_: 0 fixed,
    // 1 update, 2 late.
    constexpr std::uint8_t kLeft[3] = {Component::kLeftFixedUpdate, Component::kLeftUpdate,
                                       Component::kLeftLateUpdate};
    for (int s = 0; s < 3; ++s)
        if ((component.leftStages_ & kLeft[s]) == 0) rejoinStage(component, s);
}

void Runtime::unregisterComponent(Component& component) {
    if (component.runtimeIndex_ < components_.size() &&
        components_[component.runtimeIndex_] == &component) {
        // Emptied, not erased, so the indices stored in the other components stay right and a loop
        // over the list by index loses no place.
        components_[component.runtimeIndex_] = nullptr;
        componentsHoled_ = true;
    }
    for (int s = 0; s < 3; ++s) {
        std::vector<Component*>& list = stageLists_[s];
        const size_t at = component.stageIndex_[s];
        if (at < list.size() && list[at] == &component) {
            list[at] = nullptr;
            stageListsHoled_ = true;
        }
    }
}

void Runtime::initialise(Component& component) {
    // Inside a deferred scope the component is only remembered; the destructor of the outermost
    // scope does the steps below for it.
    if (deferDepth_ > 0) {
        deferred_.push_back(Handle<Component>(&component));
        return;
    }
    awaken(component);
    refreshLive(component);
    // refreshLive() may have queued it already. The second entry does no harm, since runStarts()
    // skips a component that has started.
    pendingStart_.push_back(Handle<Component>(&component));
}

void Runtime::awaken(Component& component) {
    if (component.awoken_ || component.destroyed_ || deferDepth_ > 0) return;
    if (!component.object_->activeInHierarchy()) return;
    // Set before the call, so anything awake() does that leads back here cannot wake the component
    // twice.
    component.awoken_ = true;
    component.awake();
}

void Runtime::refreshLive(Component& component) {
    if (!component.awoken_) return;  // still waiting for its first activation or a deferred scope
    const bool shouldLive =
        component.enabled_ && component.object_->activeInHierarchy() && !component.destroyed_;
    if (shouldLive == component.live_) return;
    // Changed before the callback so that a nested call compares with the new state. If onEnable
    // disables its own component, the nested call sees live_ true, runs onDisable and sets it
    // false; the start queued afterwards is then passed over by runStarts().
    component.live_ = shouldLive;
    if (shouldLive) {
        rejoinStages(component);
        component.onEnable();
        if (!component.started_) pendingStart_.push_back(Handle<Component>(&component));
    } else {
        component.onDisable();
    }
}

void Runtime::runStarts() {
    // A start may add components; they wait for the next pass.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<Handle<Component>> started;
    for (auto& handle : pending) {
        Component* c = handle.get();
        if (!c || c->started_ || c->destroying_) continue;
        // The entry is dropped, not kept: refreshLive() queues a component that has not started
        // each time it goes live.
        if (!c->live_) continue;  // started when it is next enabled
        c->started_ = true;
        c->start();
        started.push_back(handle);
    }
    runLateStarts(started);
}

void Runtime::runLateStarts(const std::vector<Handle<Component>>& started) {
    for (const auto& handle : started) {
        Component* c = handle.get();
        if (c && !c->destroying_ && !c->destroyed_) c->lateStart();
    }
}

Runtime::DeferredLifecycle::DeferredLifecycle(Runtime& runtime) : runtime_(runtime) {
    ++runtime_.deferDepth_;
}

Runtime::DeferredLifecycle::~DeferredLifecycle() {
    // Scopes nest, and only the outermost does the work. The depth is 0 before the passes begin,
    // as awaken() refuses otherwise; a component added during them is therefore initialised at
    // once.
    if (--runtime_.deferDepth_ > 0) return;
    auto waiting = std::move(runtime_.deferred_);
    runtime_.deferred_.clear();
    // Separate loops make every awake of the batch come before the first onEnable from the second
    // loop, and that loop finish before the first start, so a start can rely on its neighbours
    // being awake.
    for (auto& h : waiting)
        if (Component* c = h.get()) runtime_.awaken(*c);
    for (auto& h : waiting)
        if (Component* c = h.get()) runtime_.refreshLive(*c);
    std::vector<Handle<Component>> started;
    for (auto& h : waiting)
        if (Component* c = h.get()) {
            if (!c->started_ && c->live_ && !c->destroying_) {
                c->started_ = true;
                c->start();
                started.push_back(h);
            } else if (!c->started_) {
                runtime_.pendingStart_.push_back(h);
            }
        }
    runtime_.runLateStarts(started);
}

template <class Fn>
void Runtime::forEachLive(Fn&& fn) {
    // Components added during the pass wait for the next one.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed afresh on each turn, because a callback that adds components may move the
        // vector's storage.
        Component* c = components_[i];
        if (!c || !c->live_ || !c->started_ || c->destroying_) continue;
        fn(*c);
    }
}

template <class Fn>
void Runtime::forEachInStage(int stage, std::uint8_t left, Fn&& fn) {
    std::vector<Component*>& list = stageLists_[stage];
    // Components that came back since this stage's last sweep take their
    // places in creation order first.
    if ((stagesRejoined_ & (1u << stage)) != 0) {
        // The nulls have to go before the sort, whose comparison reads runtimeIndex_ through both
        // pointers.
        std::erase(list, nullptr);
        std::sort(list.begin(), list.end(), [](const Component* a, const Component* b) {
            return a->runtimeIndex_ < b->runtimeIndex_;
        });
        for (size_t i = 0; i < list.size(); ++i) list[i]->stageIndex_[stage] = i;
        stagesRejoined_ = static_cast<std::uint8_t>(stagesRejoined_ & ~(1u << stage));
    }
    // The list may grow in a call (it is only compacted between frames): a
    // component added then is not started yet and waits for the next frame;
    // one brought back by resumeUpdates runs in this sweep.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c) continue;
        // One switched off (or in a hidden part of the scene) leaves the sweep
        // until it is live again.
        if (!c->live_ || c->destroying_) {
            // The emptied slot no longer matches stageIndex_, which is how rejoinStage() knows to
            // add the component again when it goes live.
            list[i] = nullptr;
            stageListsHoled_ = true;
            continue;
        }
        // A live component waiting for its start keeps its place in the list.
        if (!c->started_) continue;
        fn(*c);
        // The bit is set by the empty default or by leaveUpdates(). A component that leaves and
        // then resumes within the same update has cleared it again and keeps its slot.
        if (i < list.size() && list[i] == c && (c->leftStages_ & left) != 0) {
            list[i] = nullptr;
            stageListsHoled_ = true;
        }
    }
}

// --- destruction ----------------------------------------------------------------

namespace {
// The subtree as it stands, parents before children in child order.
std::vector<Handle<SceneObject>> treeOf(SceneObject& object) {
    std::vector<Handle<SceneObject>> tree;
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        tree.emplace_back(o);
        // Pushed last to first, so the first child is popped first: for children A and B the stack
        // takes B, then A, and A's whole subtree is listed before B.
        for (int i = o->childCount() - 1; i >= 0; --i) stack.push_back(o->child(i));
    }
    return tree;
}
}  // namespace

void Runtime::destroyNow(Component& component) {
    if (component.destroyed_) return;
    SequenceScheduler::WaiterHold hold(scheduler_);
    if (component.live_) {
        component.live_ = false;
        component.onDisable();
    }
    // Placed after onDisable so that a sequence started there is stopped as well. destroyed_ is
    // set before onDestroy, so startSequence() refuses one started from there.
    component.stopAllSequences();
    component.destroyed_ = true;
    if (component.awoken_) component.onDestroy();
    unregisterComponent(component);
}

void Runtime::destroyNow(SceneObject& object) {
    // Every sequence of the tree stops before any waiter outside it carries on.
    SequenceScheduler::WaiterHold hold(scheduler_);
    // Both passes walk the tree as it stood when its destruction began, and its
    // components by index: onDisable and onDestroy may add components (they come
    // unwoken) and move children out (they are queued and go all the same).
    const auto tree = treeOf(object);
    // The first pass disables components and stops sequences across the whole tree before the
    // second pass calls any onDestroy.
    for (const auto& handle : tree)
        if (SceneObject* o = handle.get())
            for (size_t i = 0; i < o->components_.size(); ++i) {
                // The reference survives growth of components_, which moves the owning pointers
                // but not the components they own.
                Component& c = *o->components_[i];
                if (c.live_) {
                    c.live_ = false;
                    c.onDisable();
                }
                c.stopAllSequences();
            }
    for (const auto& handle : tree)
        if (SceneObject* o = handle.get())
            for (size_t i = 0; i < o->components_.size(); ++i) destroyNow(*o->components_[i]);
    // Whatever those stages added or moved in goes too: nothing is freed while
    // the runtime still lists it.
    for (bool swept = true; swept;) {
        swept = false;
        for (const auto& handle : treeOf(object))
            if (SceneObject* o = handle.get())
                for (size_t i = 0; i < o->components_.size(); ++i)
                    if (!o->components_[i]->destroyed_) {
                        destroyNow(*o->components_[i]);
                        swept = true;
                    }
    }
    // Unlinked from its parent or from the roots before it is freed, so neither list holds it
    // while its destructor runs.
    auto owned = detach(object);
    owned.reset();
}

void Runtime::flushDestroyed() {
    // onDestroy may destroy more: loop until nothing waits.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        SceneObject::noteHierarchyChange();
        // Objects destroyed together (a scene unload) stop all their sequences first.
        SequenceScheduler::WaiterHold hold(scheduler_);
        // The queue is emptied into a local list first, so callbacks can queue more destruction
        // without disturbing this loop; the outer loop picks that up.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : components) {
            Component* c = h.get();
            if (!c) continue;
            destroyNow(*c);
            auto& list = c->object_->components_;
            // The object still owns the component at this point, and erasing its pointer frees it.
            // destroyNow() has already taken it out of the runtime's lists.
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objects)
            if (SceneObject* o = h.get()) destroyNow(*o);
    }
    // Only a frame that lost components walks them all.
    if (componentsHoled_) {
        std::erase(components_, nullptr);
        // Closing the holes keeps the creation order: components at 0, 2 and 5 become 0, 1 and 2.
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->runtimeIndex_ = i;
        componentsHoled_ = false;
    }
    if (stageListsHoled_ || stagesRejoined_ != 0) {
        for (int s = 0; s < 3; ++s) {
            std::vector<Component*>& list = stageLists_[s];
            std::erase(list, nullptr);
            if ((stagesRejoined_ & (1u << s)) != 0)
                std::sort(list.begin(), list.end(), [](const Component* a, const Component* b) {
                    return a->runtimeIndex_ < b->runtimeIndex_;
                });
            // Renumbered even when nothing was sorted, since removing nulls moves the entries
            // behind them.
            for (size_t i = 0; i < list.size(); ++i) list[i]->stageIndex_[s] = i;
        }
        stageListsHoled_ = false;
        stagesRejoined_ = 0;
    }
}

// --- scenes ----------------------------------------------------------------

void Runtime::addScenes(std::span<const SceneEntry> scenes) {
    for (const SceneEntry& entry : scenes) addScene(std::string(entry.name), entry.build);
}

void Runtime::addScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    scenes_[std::move(name)] = std::move(builder);
}

bool Runtime::hasScene(const std::string& name) const {
    return scenes_.count(name) != 0;
}

std::vector<std::string> Runtime::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : scenes_) names.push_back(name);
    return names;
}

void Runtime::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        log::warning("Scene '" + name + "' couldn't be loaded because it is not registered");
        return;
    }
    // Only noted here; frame() loads it once its stages are done. A later request in the same
    // frame replaces this one.
    pendingScene_ = name;
}

void Runtime::unloadScene() {
    std::vector<SceneObject*> doomed;
    for (auto& r : roots_)
        if (!r->kept_) doomed.push_back(r.get());
    // Roots already being destroyed are ignored by destroy(), as they are queued already.
    for (SceneObject* o : doomed) destroy(*o);
    flushDestroyed();
}

bool Runtime::loadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log::warning("Scene '" + name + "' couldn't be loaded because it is not registered");
        return false;
    }
    // Copied, so the builder outlives its map entry if code run by the unload or the build
    // registers the same name again.
    const SceneBuilder builder = it->second;
    buildScene(builder, name);
    return true;
}

void Runtime::buildScene(const SceneBuilder& builder, const std::string& name) {
    unloadScene();
    sceneName_ = name;
    // Ends after the builder returns, so components wake and start when the whole scene stands,
    // yet before loadSceneNow() returns.
    DeferredLifecycle scope(*this);
    builder(*this);
}

// --- frames ----------------------------------------------------------------

void Runtime::frame(float deltaTime) {
    if (std::isnan(deltaTime) && !warnedNanFrame_) {
        log::warning("A frame time that is not a number counts as 0 s");
        warnedNanFrame_ = true;
    }
    // NaN is handled apart because std::clamp lets it through, its comparisons being false, and
    // fixedTime_ would then stay NaN for good. A negative time becomes 0.
    const float dt =
        std::isnan(deltaTime) ? 0.0f : std::clamp(deltaTime, 0.0f, Time::kMaximumDeltaTime);
    Time::beginFrame(dt);
    inFrame_ = true;
    stats_ = FrameStats{};
    stats_.frame = Time::frameCount();
    scheduler_.setCurrentFrame(Time::frameCount());

    inputSources.invoke();
    Input::beginFrame();
    inputStage.invoke();

    auto mark = Clock::now();
    runStarts();
    // Step k is due once the summed frame times reach k fixed steps, so N frames of
    // dt make as many steps as N x dt holds, however long the run.
    fixedTime_ += dt;
    Time::setInFixedStep(true);
    while (
        Time::reached(fixedTime_, static_cast<double>(fixedSteps_ + 1) * Time::kFixedDeltaTime)) {
        ++fixedSteps_;
        forEachInStage(0, Component::kLeftFixedUpdate, [](Component& c) { c.fixedUpdate(); });
    }
    Time::setInFixedStep(false);
    stats_.fixedMs = millisecondsSince(mark);

    mark = Clock::now();
    // Components added by the first pass of starts or by the fixed steps get their start here, in
    // time for this frame's update.
    runStarts();
    updateStage.invoke();
    forEachInStage(1, Component::kLeftUpdate, [](Component& c) { c.update(); });
    stats_.updateMs = millisecondsSince(mark);

    mark = Clock::now();
    double cpu = threadCpuMilliseconds();
    // Runs between the updates and the late updates, so lateUpdate sees what the sequences changed
    // in this frame.
    scheduler_.resumeFrameWaiters(Time::frameCount(), dt);
    stats_.sequencesMs = millisecondsSince(mark);
    stats_.sequencesCpuMs = threadCpuMilliseconds() - cpu;

    mark = Clock::now();
    forEachInStage(2, Component::kLeftLateUpdate, [](Component& c) { c.lateUpdate(); });
    stats_.lateUpdateMs = millisecondsSince(mark);

    mark = Clock::now();
    {
        const DrawingScope drawing;
        drawStage.invoke();
    }
    stats_.drawMs = millisecondsSince(mark);

    mark = Clock::now();
    cpu = threadCpuMilliseconds();
    scheduler_.resumeEndOfFrameWaiters(Time::frameCount());
    // Added to the earlier figure, as sequences run twice in a frame: 0.3 ms after the updates and
    // 0.1 ms here are reported as 0.4 ms.
    stats_.sequencesMs += millisecondsSince(mark);
    stats_.sequencesCpuMs += threadCpuMilliseconds() - cpu;

    flushDestroyed();
    inFrame_ = false;
    if (!pendingScene_.empty()) {
        // Taken and cleared before the load, so a loadScene() call made by the new scene's awake
        // or start is kept for the end of the next frame.
        const std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(next);
    }
    // Comes after a scene load, so listeners already find the new scene, but the stage times in
    // the figures leave the load out.
    frameEnded.invoke(stats_);
}

// Sets a flag and tells the components that are live and started; frame() itself does not look at
// the flag. While quits are refused, a request is just counted.
void Runtime::quit() {
    if (quitRequested_) return;
    if (quitsRefused_) {
        ++refusedQuits_;
        return;
    }
    // Set before the callbacks, so a quit() from inside onApplicationQuit returns at once.
    quitRequested_ = true;
    forEachLive([](Component& c) { c.onApplicationQuit(); });
}

}  // namespace clay
