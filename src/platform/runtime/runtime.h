// The runtime: owns the scene's objects, calls the components' stages, runs
// the timed sequences and loads scenes by name. One frame, in order:
//   1. input: the input sources hook (what queues this frame's input or
//      notifications: the services' queue, scripts, the monkey), then the
//      frame's input boundary (Input::beginFrame: the queued events apply),
//      then the input stage hook (what reads it: the event system)
//   2. as many fixed steps as the accumulated time asks (0.02 s each)
//   3. the update stage hook, then update
//   4. sequences waiting for the next frame or for seconds
//   5. late update
//   6. draw stage hook (drawing and after-draw hooks)
//   7. sequences waiting for the end of the frame
//   8. deferred destruction, then a pending scene load
// Frame time is clamped to 0 .. 1/3 s; a frame time that is not a number counts
// as 0 s (one warning). Fixed step k runs once the summed frame times reach k
// steps (Time::reached). Scenes load by name from the runtime's own list,
// which the session fills from the game's scene table (tests add what they
// need). Main thread only; one runtime is current at a time (the newest one
// constructed).
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/hook.h"
#include "platform/runtime/scene_entry.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/sequence_scheduler.h"

namespace clay {

// Wall-clock milliseconds one frame spent in each stage; the sequences' CPU time too.
struct FrameStats {
    std::int64_t frame = 0;
    double fixedMs = 0.0;
    double updateMs = 0.0;
    double sequencesMs = 0.0;
    double sequencesCpuMs = 0.0;
    double lateUpdateMs = 0.0;
    double drawMs = 0.0;
};

class Runtime {
public:
    using SceneBuilder = std::function<void(Runtime&)>;

    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime* current();

    // --- objects ------------------------------------------------------------
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    void destroy(SceneObject& object);
    void destroy(Component& component);
    std::vector<SceneObject*> roots() const;
    // Objects named by `path` ("A/B/C": C with ancestors A and then B, anywhere above it).
    std::vector<SceneObject*> findAll(std::string_view path, bool activeOnly = false) const;
    SceneObject* findRoot(std::string_view name) const;

    // While a scope lives, new components wait; when the outermost scope ends,
    // every waiting component is awoken, then enabled, then started.
    class DeferredLifecycle {
    public:
        explicit DeferredLifecycle(Runtime& runtime);
        ~DeferredLifecycle();
        DeferredLifecycle(const DeferredLifecycle&) = delete;
        DeferredLifecycle& operator=(const DeferredLifecycle&) = delete;

    private:
        Runtime& runtime_;
    };

    // --- scenes -------------------------------------------------------------
    // The scenes this runtime can load by name; a name added again takes the new builder.
    void addScenes(std::span<const SceneEntry> scenes);
    void addScene(std::string name, SceneBuilder builder);
    bool hasScene(const std::string& name) const;
    std::vector<std::string> sceneNames() const;  // in name order
    // Replaces the current scene at the end of the frame, keeping kept objects.
    void loadScene(const std::string& name);
    // Replaces the current scene now (outside a frame: start-up and tests).
    bool loadSceneNow(const std::string& name);
    // Builds an unnamed scene now from a builder (tests, sandboxes).
    void buildScene(const SceneBuilder& builder, const std::string& name = "");
    const std::string& sceneName() const { return sceneName_; }

    // --- frames -------------------------------------------------------------
    void frame(float deltaTime);
    Hook<> inputSources;
    Hook<> inputStage;
    // Right before the components' updates (after the fixed steps).
    Hook<> updateStage;
    Hook<> drawStage;
    Hook<const FrameStats&> frameEnded;
    const FrameStats& lastFrameStats() const { return stats_; }

    SequenceScheduler& sequences() { return scheduler_; }

    // --- quitting -----------------------------------------------------------
    // Calls every live component's onApplicationQuit once and marks the run as over.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    // While refused (a soak run whose random input must not end it), quit()
    // only counts the request; the game goes on.
    void refuseQuits(bool refuse) { quitsRefused_ = refuse; }
    int refusedQuits() const { return refusedQuits_; }

    size_t componentCount() const;

private:
    friend class SceneObject;
    friend class Component;

    void registerComponent(Component& component);
    // Puts a component back in a stage's sweep: at its end during that sweep,
    // in creation order from the next one; one still in it stays where it is.
    void resumeUpdates(Component& component);
    void rejoinStage(Component& component, int stage);
    void rejoinStages(Component& component);
    void unregisterComponent(Component& component);
    void initialise(Component& component);
    void awaken(Component& component);
    void refreshLive(Component& component);
    void runStarts();
    void markDestroying(SceneObject& object);
    void runLateStarts(const std::vector<Handle<Component>>& started);
    void destroyNow(SceneObject& object);
    void destroyNow(Component& component);
    void flushDestroyed();
    void unloadScene();
    void adoptRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> detach(SceneObject& object);

    template <class Fn>
    void forEachLive(Fn&& fn);
    // The same over one stage's list, which drops a component once the stage's
    // empty default has run for it (`left` is that stage's Component flag).
    template <class Fn>
    void forEachInStage(int stage, std::uint8_t left, Fn&& fn);

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> components_;  // creation order; null where destroyed
    // Per stage (fixed update, update, late update): the components that may
    // still do something in it, in creation order; null where one left or went.
    std::vector<Component*> stageLists_[3];
    bool stageListsHoled_ = false;
    bool componentsHoled_ = false;     // components_ holds nulls to compact
    std::uint8_t stagesRejoined_ = 0;  // per stage: its list is out of creation order
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Component>> deferred_;
    std::vector<Handle<SceneObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    int deferDepth_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitsRefused_ = false;
    int refusedQuits_ = 0;
    bool warnedNanFrame_ = false;
    double fixedTime_ = 0.0;  // summed frame times the fixed steps follow
    std::int64_t fixedSteps_ = 0;
    std::map<std::string, SceneBuilder> scenes_;
    std::string sceneName_;
    std::string pendingScene_;
    SequenceScheduler scheduler_;
    FrameStats stats_;
    Runtime* previous_ = nullptr;
};

}  // namespace clay
