#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/HookList.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace platform {

class Component;
class SceneState;

// Everything that lives in one running game: the objects, their clocks, routines, delayed calls,
// engine services (physics, random numbers, the settings store, the progress, the scene registry,
// ...) and the scene being shown. Creating a World makes it current on its thread; destroying it
// restores the previous one (tests make a fresh World per case). The current world is a per-thread
// slot, so runs on two threads each see their own.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world current on this thread; Current throws when there is none.
    static World& Current();
    static World* CurrentOrNull();

    // Makes `world` current on this thread for the scope's life (stepping one of several worlds).
    class CurrentScope {
    public:
        explicit CurrentScope(World& world);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

    private:
        World* outer_;
    };

    // --- objects ---------------------------------------------------------------------------
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame (or after `delay` seconds of game time).
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component, float delay = 0.0f);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    // Keeps a root object alive across scene loads.
    void DontDestroyOnLoad(GameObject* object);
    bool IsKeptAcrossLoads(const GameObject* object) const;

    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const { return objects_.size(); }
    GameObject* Find(std::string_view name_or_path) const;

    template <class T>
    T* FindObjectOfType(bool include_inactive = false) const {
        for (const auto& o : objects_) {
            if (!include_inactive && !o->activeInHierarchy()) continue;
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool include_inactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (!include_inactive && !o->activeInHierarchy()) continue;
            for (T* c : o->GetComponents<T>()) out.push_back(c);
        }
        return out;
    }

    // Builds objects without waking them: Awake/OnEnable run for everything made inside the scope
    // when the outermost scope closes, in creation order. Templates and scenes build this way so
    // that fields set by the builder are in place before any hook reads them.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& world);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        World& world_;
    };

    // --- clocks, routines, delayed calls -------------------------------------------------------
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }

    void Invoke(Component* owner, std::string_view name, float delay, float rate);
    void CancelInvoke(const Component* owner, std::string_view name = {});
    bool IsInvoking(const Component* owner, std::string_view name) const;

    // --- engine services ---------------------------------------------------------------------
    // One instance per service type (constructed from the World), made on first use and destroyed
    // with the world after all of its objects, so components may unregister from it in OnDestroy.
    template <class S>
    S& Service() {
        return *SharedService<S>();
    }
    // The service as a shared handle, for work on other threads that must not outlive it.
    template <class S>
    std::shared_ptr<S> SharedService() {
        const size_t slot = ServiceSlot<S>();
        if (slot < services_.size() && services_[slot]) return std::static_pointer_cast<S>(services_[slot]);
        auto service = std::make_shared<S>(*this);
        if (slot >= services_.size()) services_.resize(slot + 1);
        services_[slot] = service;
        service_order_.push_back(service);
        return service;
    }
    template <class S>
    S* FindService() const {
        const size_t slot = ServiceSlot<S>();
        return slot < services_.size() ? static_cast<S*>(services_[slot].get()) : nullptr;
    }
    // The current world's service of type S (engine-style static names forward through this).
    template <class S>
    static S& CurrentService() {
        return Current().Service<S>();
    }
    // Work run after FixedUpdate in every physics step (the collision world syncs and reports
    // triggers here).
    void AddFixedStepHook(std::function<void()> hook) { fixed_step_hooks_.push_back(std::move(hook)); }

    SceneState& scenes() { return *scenes_; }

    // Moves are counted in epochs. A transform that moves, or whose parent moves, is stamped with
    // the current one (Transform::movedEpoch); the collision world, which mirrors world poses,
    // re-reads only what carries the current stamp and then starts the next epoch.
    uint64_t moveEpoch() const { return move_epoch_; }
    // Goes up whenever one of the world's transforms gets a new parent (Transform::parentingCount).
    uint64_t parentingCount() const { return parenting_count_; }
    void StartMoveEpoch() { ++move_epoch_; }

    // --- frame phases (called by Loop, in the order Loop.cpp documents) ------------------------
    void RunStarts();
    void RunFixedUpdates();
    void RunFixedStepHooks();
    void RunUpdates();
    void RunDelayedCalls();
    void RunLateUpdates();
    void RunDeferredDestroys();
    void RunApplicationPause(bool paused);
    void RunApplicationQuit();

    // Calls one hook, turning a MissingReference (or any other exception) into an error line that
    // names the object, so one broken callback cannot take the frame down. A hook that fails again
    // (a Ref that stays unset fails every frame) is counted, not logged again.
    template <class Fn>
    static void SafeCall(Component& component, const char* hook, Fn&& call) {
        try {
            call();
        } catch (const MissingReference& e) {
            ReportFailure(component, hook, e, true);
        } catch (const std::exception& e) {
            ReportFailure(component, hook, e, false);
        }
    }

    // Failures of hooks that had failed before, of any component: a world whose count keeps rising
    // has a component that cannot work.
    uint64_t repeatedFailures() const { return repeated_failures_; }

    // How many components are on the list of `hook` (Hook::Start: waiting for their Start).
    size_t SubscriberCount(Hook hook) const { return HookListOf(hook).size(); }

    // Destroys every object but those kept across loads (scene change).
    void ClearScene();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    struct PendingInvoke;
    struct PendingDestroy;

    static size_t NextServiceSlot();
    template <class S>
    static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }
    static void ReportFailure(Component& component, const char* hook, const std::exception& e,
                              bool missing_reference);
    // True the first time this component's `hook` fails.
    bool FirstFailure(const Component& component, const char* hook);
    void Register(Component* component);
    // Puts the component on, or takes it off, each hook list so that the lists hold exactly the
    // live, enabled components on active objects (started ones; for Start, awake unstarted ones).
    void UpdateSubscriptions(Component& component);
    void Unsubscribe(Component& component);
    HookList& HookListOf(Hook hook) { return hook_lists_[static_cast<int>(hook)]; }
    const HookList& HookListOf(Hook hook) const { return hook_lists_[static_cast<int>(hook)]; }
    // Brings Awake/OnEnable/OnDisable in line with the component's enabled and active state.
    void Refresh(Component& component);
    void RefreshTree(GameObject& object);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void NotifyDestroy(GameObject& object);
    void Release(GameObject& object);
    template <class Fn>
    void ForEachSubscriber(Hook hook, const char* name, Fn&& fn);

    TimeState time_;
    RoutineScheduler::Clock routine_clock_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    HookList hook_lists_[kHookCount];
    uint64_t next_creation_order_ = 0;
    uint64_t move_epoch_ = 1;
    uint64_t change_count_ = 0;
    uint64_t parenting_count_ = 0;
    std::vector<Component*> constructing_;
    int construction_depth_ = 0;
    std::vector<std::unique_ptr<PendingInvoke>> invokes_;
    std::vector<PendingDestroy> destroys_;
    std::vector<const GameObject*> kept_;
    // Indexed by ServiceSlot: a service lookup is an array index, cheap enough for every
    // Random::Range and Instance read of the game.
    std::vector<std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> service_order_;
    std::vector<std::function<void()>> fixed_step_hooks_;
    std::set<std::pair<uint64_t, std::string>> failed_hooks_;  // creation order, hook
    uint64_t repeated_failures_ = 0;
    std::unique_ptr<SceneState> scenes_;
    World* previous_ = nullptr;
    uint64_t next_invoke_id_ = 1;

    friend class Loop;
    void SyncRoutineClock();
};

// Engine-style free functions on the current world.
inline void Destroy(GameObject* o, float delay = 0.0f) {
    World::Current().Destroy(o, delay);
}
inline void Destroy(Component* c, float delay = 0.0f) {
    World::Current().Destroy(c, delay);
}
inline void DestroyImmediate(GameObject* o) {
    World::Current().DestroyImmediate(o);
}
inline void DestroyImmediate(Component* c) {
    World::Current().DestroyImmediate(c);
}
inline void DontDestroyOnLoad(GameObject* o) {
    World::Current().DontDestroyOnLoad(o);
}
template <class T>
T* FindObjectOfType(bool include_inactive = false) {
    return World::Current().FindObjectOfType<T>(include_inactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool include_inactive = false) {
    return World::Current().FindObjectsOfType<T>(include_inactive);
}

}  // namespace platform
