/*
 * Owns the game objects of one world and takes their components through life, from Awake and
 * OnEnable over Start and the frame hooks to OnDisable and OnDestroy. Refresh is the centre: it
 * compares a component's switches with what the component has been told so far, calls the hooks
 * that are due and updates the per-hook lists that the Run methods walk. Hooks may destroy
 * objects, so queued work holds a shared Life record and checks it before using the raw pointer
 * beside it. Delayed calls and destroys wait in queues until their own phase runs. The current
 * world is a per-thread slot that worlds and scopes save and restore.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Log.h"
#include "platform/core/NamedOperations.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
// Delays are float seconds, clocks sums of float steps: the slack keeps a 0.1 s delay from
// slipping a frame after five 0.02 s steps.
constexpr double kTimeSlack = 1e-5;

// Per thread, so two runs on two threads each have their own current world.
thread_local World* current_world = nullptr;

World*& CurrentSlot() {
    return current_world;
}
}  // namespace

// The owner pointer may be used only while owner_life says alive. `at` is game time, so calls wait
// while time stands still, and a rate of 0 or less means a single call. Entries are flagged as
// cancelled rather than erased, because a cancel can come from a call that RunDelayedCalls is
// making.
struct World::PendingInvoke {
    Component* owner;
    std::shared_ptr<Life> owner_life;
    std::string name;
    double at;
    float rate;
    uint64_t id;
    bool cancelled = false;
};

// One of object and component is set, the other is null; RunDeferredDestroys tells them apart by
// testing object.
struct World::PendingDestroy {
    std::shared_ptr<Life> life;
    GameObject* object = nullptr;
    Component* component = nullptr;
    double at = 0.0;
};

// Remembers the world that was current, so worlds can nest and the destructor can hand the slot
// back.
World::World() : routines_(&routine_clock_), scenes_(std::make_unique<SceneState>()) {
    previous_ = CurrentSlot();
    CurrentSlot() = this;
}

World::~World() {
    World* outer = CurrentSlot();
    CurrentSlot() = this;  // OnDestroy hooks may look the world up
    for (GameObject* root : RootObjects()) DestroyNow(*root);
    // Objects are gone by now, so their OnDestroy hooks could still reach the services. The
    // service order list is then emptied from the back, so later entries go before the earlier
    // ones.
    fixed_step_hooks_.clear();
    services_.clear();
    while (!service_order_.empty()) service_order_.pop_back();
    // If another world was current when this one ended, that one stays current; only a world that
    // was itself current gives way to the one before it.
    CurrentSlot() = (outer == this) ? previous_ : outer;
}

World::CurrentScope::CurrentScope(World& world) : outer_(CurrentSlot()) {
    CurrentSlot() = &world;
}

// Restoring in the destructor puts the outer world back on an early return or exception too.
// Scopes must close in the reverse order of opening.
World::CurrentScope::~CurrentScope() {
    CurrentSlot() = outer_;
}

size_t World::NextServiceSlot() {
    // Process-wide: numbers service types, the same in every world; handed out once per type.
    static std::atomic<size_t> next{0};
    // Atomic, because worlds on different threads may ask for a number at the same moment.
    return next++;
}

World& World::Current() {
    World* w = CurrentSlot();
    if (!w) throw std::logic_error("no World exists");
    return *w;
}

World* World::CurrentOrNull() {
    return CurrentSlot();
}

// --- objects -------------------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = object.get();
    // The object's own place in objects_, kept so that Release can take it out without a search.
    raw->world_index_ = objects_.size();
    objects_.push_back(std::move(object));
    auto transform = std::make_unique<Transform>();
    // The Transform is wired up by hand instead of through Register, and marked awakened so that
    // no Awake is due for it.
    raw->transform_ = transform.get();
    transform->game_object_ = raw;
    transform->awakened_ = true;
    raw->components_.push_back(std::move(transform));
    // Keeps the local values, so a new child starts at its parent's place and not at the world
    // origin.
    if (parent) raw->transform_->SetParent(parent, false);
    return raw;
}

void World::Register(Component* component) {
    component->in_update_list_ = true;
    // Creation order is also what RunStarts uses to leave out newcomers and what FirstFailure uses
    // to identify a component, so it must not be reused.
    component->creation_order_ = next_creation_order_++;
    if (construction_depth_ > 0)
        constructing_.push_back(component);
    else
        Refresh(*component);
}

// May be called whenever a switch might have changed: with nothing to report it calls no hook.
// awakened_ and enable_notified_ are set before their hooks run, so a nested Refresh from inside a
// hook does not repeat them.
void World::Refresh(Component& c) {
    if (!c.IsAlive()) return;
    // Inside a construction scope Awake and OnEnable wait for the scope to close, but the hook lists
    // follow the switches at once: a started component switched off there gets no further Update.
    UpdateSubscriptions(c);
    if (construction_depth_ > 0) return;
    GameObject& go = *c.game_object_;
    // A hook may destroy this very component. The shared record outlives it and can be asked when
    // `c` no longer can.
    const std::shared_ptr<Life> life = c.life();
    if (!c.awakened_ && go.activeInHierarchy() && !c.destroying_) {
        c.awakened_ = true;
        SafeCall(c, "Awake", [&] { c.Awake(); });
        if (!life->alive) return;
    }
    bool should_be_enabled = c.awakened_ && c.enabled_ && go.activeInHierarchy() && !c.destroying_;
    if (should_be_enabled && !c.enable_notified_) {
        c.enable_notified_ = true;
        SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!should_be_enabled && c.enable_notified_) {
        c.enable_notified_ = false;
        SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
    }
    if (!life->alive) return;
    // The first pass ran before awakened_ was set, so this is where a newly awakened component
    // enters the Start queue. It also picks up switches that the hooks above changed.
    UpdateSubscriptions(c);
    // Deactivating an object ends the routines running on it; disabling a component alone does not.
    if (!go.activeInHierarchy()) routines_.StopAll(&c);
}

void World::UpdateSubscriptions(Component& c) {
    // A component with an empty hook mask is never listed, not even for Start.
    if (!c.hooks_) return;
    const bool live =
        c.in_update_list_ && !c.destroying_ && c.enabled_ && c.game_object_->activeInHierarchy();
    for (int i = 0; i < kHookCount; ++i) {
        const auto hook = static_cast<Hook>(i);
        const HookMask bit = HookBit(hook);
        // Every component with a per-frame hook passes through the Start queue, whether or not it
        // overrides Start, so its first Update comes in the frame after it was made, never sooner.
        const bool has = hook == Hook::Start ? true : (c.hooks_ & bit) != 0;
        // Start is wanted only before started_ is set and the other hooks only after it, so a
        // component moves from the Start queue to its frame hooks and is never on both.
        const bool wanted = has && live && (hook == Hook::Start ? c.awakened_ && !c.started_ : c.started_);
        const bool listed = (c.subscribed_ & bit) != 0;
        // Only differences touch the lists, so repeated calls neither insert a component twice nor
        // remove one that is not there.
        if (wanted == listed) continue;
        if (wanted) {
            hook_lists_[i].Insert(&c);
            c.subscribed_ |= bit;
        } else {
            hook_lists_[i].Remove(&c);
            c.subscribed_ &= static_cast<HookMask>(~bit);
        }
    }
}

// The lists hold plain pointers, so this has to run before the component is freed.
void World::Unsubscribe(Component& c) {
    for (int i = 0; i < kHookCount; ++i)
        if (c.subscribed_ & HookBit(static_cast<Hook>(i))) hook_lists_[i].Remove(&c);
    c.subscribed_ = 0;
}

void World::RefreshTree(GameObject& object) {
    // Copy: hooks may add components or children while we walk.
    std::vector<Component*> own;
    for (auto& c : object.components_) own.push_back(c.get());
    for (Component* c : own)
        if (c->in_update_list_) Refresh(*c);
    std::vector<Transform*> children = object.transform_->children_;
    for (Transform* child : children) RefreshTree(*child->game_object_);
}

World::ConstructionScope::ConstructionScope(World& world) : world_(world) {
    ++world_.construction_depth_;
}

World::ConstructionScope::~ConstructionScope() {
    // Scopes nest, and only the outermost one delivers the held-back Awake and OnEnable calls.
    // They go out in order of registration, one component's Awake and OnEnable before the next
    // one's.
    if (--world_.construction_depth_ > 0) return;
    std::vector<Component*> built;
    // Taking the list first lets a hook open a construction scope of its own, which then collects
    // into an empty list.
    built.swap(world_.constructing_);
    std::vector<std::shared_ptr<Life>> lives;
    for (Component* c : built) lives.push_back(c->life());
    for (size_t i = 0; i < built.size(); ++i)
        if (lives[i]->alive) world_.Refresh(*built[i]);
}

// The object lives on until RunDeferredDestroys; without a delay it is marked as pending at once.
// Due times are game time: at time 10 a delay of 2 means 12. Asking twice queues two entries, and
// the second is skipped once the object is gone.
void World::Destroy(GameObject* object, float delay) {
    if (!object || !object->IsAlive()) return;
    if (delay <= 0.0f) object->destroy_pending_ = true;
    destroys_.push_back({object->life(), object, nullptr, time_.time + delay});
}

void World::Destroy(Component* component, float delay) {
    if (!component || !component->IsAlive()) return;
    destroys_.push_back({component->life(), nullptr, component, time_.time + delay});
}

void World::DestroyImmediate(GameObject* object) {
    if (object && object->IsAlive()) DestroyNow(*object);
}

void World::DestroyImmediate(Component* component) {
    if (component && component->IsAlive()) DestroyComponentNow(*component);
}

// Tells the whole subtree, parents before children, before Release frees anything, so an OnDestroy
// hook can still reach the objects around it.
void World::NotifyDestroy(GameObject& object) {
    for (auto& c : object.components_) {
        if (!c->IsAlive() || c->destroying_) continue;
        // Set first: it makes Refresh see the component as switched off, and a nested destroy
        // passes over it instead of notifying twice.
        c->destroying_ = true;
        if (c->in_update_list_) {
            Refresh(*c);  // OnDisable
            // A component that never had its Awake gets no OnDestroy.
            if (c->awakened_) SafeCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    std::vector<Transform*> children = object.transform_->children_;
    for (Transform* child : children) NotifyDestroy(*child->game_object_);
}

void World::DestroyNow(GameObject& object) {
    NotifyDestroy(object);
    if (!object.IsAlive()) return;  // an OnDestroy destroyed it already
    // Unlinked here because Release expects a detached object; otherwise the parent would keep a
    // pointer to a freed child.
    if (Transform* parent = object.transform_->parent_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object.transform_), siblings.end());
        object.transform_->parent_ = nullptr;
    }
    Release(object);
}

// Frees an object and its subtree; it has been detached from any parent.
void World::Release(GameObject& object) {
    std::vector<Transform*> children;
    // Taking the list over means the children can be freed without editing the list being walked.
    // They go before this object's own components.
    children.swap(object.transform_->children_);
    for (Transform* child : children) {
        child->parent_ = nullptr;
        Release(*child->game_object_);
    }
    for (auto& c : object.components_) {
        routines_.StopAll(c.get());
        CancelInvoke(c.get());
        Unsubscribe(*c);
        std::replace(constructing_.begin(), constructing_.end(), c.get(), static_cast<Component*>(nullptr));
    }
    std::erase(kept_, &object);
    size_t index = object.world_index_;
    // The last object fills the gap, which avoids shifting the rest: with five objects, releasing
    // index 1 moves the one at 4 to 1 and corrects its world_index_. The price is that objects_
    // does not stay in creation order.
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->world_index_ = index;
    }
    objects_.pop_back();
    // Freed last, when the list and indices are consistent again, in case a destructor looks at
    // the world.
    owned.reset();
}

void World::DestroyComponentNow(Component& c) {
    if (&c == c.game_object_->transform_) {
        Log::Error("Cannot destroy the Transform of " + c.game_object_->Path() + "; destroy the object");
        return;
    }
    // Already set when the destruction of its object, or an earlier call, has begun notifying this
    // component; its hooks are then not called again.
    if (!c.destroying_) {
        c.destroying_ = true;
        Refresh(c);
        if (c.awakened_) SafeCall(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    if (!c.IsAlive()) return;
    routines_.StopAll(&c);
    CancelInvoke(&c);
    Unsubscribe(c);
    std::replace(constructing_.begin(), constructing_.end(), &c, static_cast<Component*>(nullptr));
    auto& list = c.game_object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform()->root()->gameObject();
    if (root != object) Log::Warning("DontDestroyOnLoad works on root objects; keeping " + root->Path());
    // The root stands for its whole tree, since ClearScene decides root by root. Keeping the same
    // root twice adds nothing.
    if (!IsKeptAcrossLoads(root)) kept_.push_back(root);
}

bool World::IsKeptAcrossLoads(const GameObject* object) const {
    return std::find(kept_.begin(), kept_.end(), object) != kept_.end();
}

// Returns a list of its own, so callers can destroy objects, which reorders objects_, while
// walking it. Inactive roots are included.
std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform_->parent_) roots.push_back(o.get());
    return roots;
}

// A plain name matches an active object at any depth, the first in list order. With a slash the
// search starts at active roots: "a/b" needs a root "a" with "b" below it, and the object found
// must be active as well. If one root fails, later roots of the same name are tried.
GameObject* World::Find(std::string_view name_or_path) const {
    if (name_or_path.empty()) return nullptr;
    bool is_path = name_or_path.find('/') != std::string_view::npos;
    for (const auto& o : objects_) {
        if (!o->activeInHierarchy()) continue;
        if (is_path) {
            if (o->transform_->parent_) continue;
            size_t slash = name_or_path.find('/');
            if (o->name != name_or_path.substr(0, slash)) continue;
            if (Transform* t = o->transform_->Find(name_or_path.substr(slash + 1));
                t && t->gameObject()->activeInHierarchy())
                return t->gameObject();
        } else if (o->name == name_or_path) {
            return o.get();
        }
    }
    return nullptr;
}

void World::ClearScene() {
    for (GameObject* root : RootObjects())
        if (!IsKeptAcrossLoads(root) && root->IsAlive()) DestroyNow(*root);
    destroys_.clear();
}

// --- delayed calls -------------------------------------------------------------------------------

void World::Invoke(Component* owner, std::string_view name, float delay, float rate) {
    // Looked up now as well as when the call is due, so a wrong name is reported where it was
    // used.
    if (!owner->Operations().FindCall(name)) {
        Log::Error(owner->TypeName() + " has no operation named \"" + std::string(name) + "\" to invoke (" +
                   owner->gameObject()->Path() + ")");
        return;
    }
    // A negative delay counts as 0, and even then the call waits for RunDelayedCalls. At time 3,
    // delay 0.5 and rate 2 make it due at 3.5, 5.5 and 7.5. Each entry is allocated separately, so
    // its address holds while the list grows under a running call.
    invokes_.push_back(std::make_unique<PendingInvoke>(PendingInvoke{owner, owner->life(), std::string(name),
                                                                     time_.time + std::max(0.0f, delay), rate,
                                                                     next_invoke_id_++}));
}

// An empty name cancels every call of the owner.
void World::CancelInvoke(const Component* owner, std::string_view name) {
    for (auto& inv : invokes_)
        if (inv->owner == owner && (name.empty() || inv->name == name)) inv->cancelled = true;
}

bool World::IsInvoking(const Component* owner, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& inv) {
        return !inv->cancelled && inv->owner == owner && inv->owner_life->alive && inv->name == name;
    });
}

void World::RunDelayedCalls() {
    // Calls queued by the ones running now lie beyond this count and wait for the next pass.
    const size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
        PendingInvoke* inv = invokes_[i].get();
        if (inv->cancelled || !inv->owner_life->alive || inv->at > time_.time + kTimeSlack) continue;
        // Settled before the call, so a CancelInvoke from inside it sticks and IsInvoking is
        // already false for a single call. The next time builds on the due time, not on the
        // present: due at 1.0 with rate 0.5 and run at 1.02, it comes next at 1.5. An entry runs
        // at most once per pass, however far behind it is.
        if (inv->rate > 0.0f)
            inv->at += inv->rate;
        else
            inv->cancelled = true;
        Component* owner = inv->owner;
        if (const auto* call = owner->Operations().FindCall(inv->name))
            SafeCall(*owner, inv->name.c_str(), [&] { (*call)(*owner); });
    }
    std::erase_if(invokes_, [](const auto& inv) { return inv->cancelled || !inv->owner_life->alive; });
}

// --- frame phases --------------------------------------------------------------------------------

bool World::FirstFailure(const Component& component, const char* hook) {
    // True only the first time this component fails in this hook; repeats are just counted, so a
    // hook that throws every frame does not flood the log.
    if (failed_hooks_.emplace(component.creation_order_, hook).second) return true;
    ++repeated_failures_;
    return false;
}

void World::ReportFailure(Component& component, const char* hook, const std::exception& e,
                          bool missing_reference) {
    World* world = CurrentOrNull();
    // Without a current world there is no record of earlier failures, and each one is logged.
    if (world && !world->FirstFailure(component, hook)) return;
    const std::string where = component.TypeName() + "." + hook + " of " +
                              (component.gameObject() ? component.gameObject()->Path() : "?");
    if (missing_reference)
        Log::Error(std::string(e.what()) + " in " + where);
    else
        Log::Error("exception in " + where + ": " + e.what());
}

void World::RunStarts() {
    // Components made from here on, inside Start calls, wait for the next frame.
    const uint64_t made_before = next_creation_order_;
    HookListOf(Hook::Start)
        .ForEach(
            [this](Component& c) {
                // Set before the call so that the component leaves the Start queue whatever Start
                // does, and Start is not run again.
                c.started_ = true;
                UpdateSubscriptions(c);  // off the Start queue, onto its frame hooks
                SafeCall(c, "Start", [&] { c.Start(); });
            },
            made_before);
}

// Wraps each component's call in its own SafeCall instead of the walk as a whole; `name` is the
// hook name handed to it.
template <class Fn>
void World::ForEachSubscriber(Hook hook, const char* name, Fn&& fn) {
    HookListOf(hook).ForEach([&](Component& c) { SafeCall(c, name, [&] { fn(c); }); });
}

void World::RunFixedUpdates() {
    ForEachSubscriber(Hook::FixedUpdate, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}

void World::RunFixedStepHooks() {
    // By index: a hook may create a service that adds a hook of its own (it runs from the next step).
    const size_t count = fixed_step_hooks_.size();
    for (size_t i = 0; i < count; ++i) {
        std::function<void()> hook = fixed_step_hooks_[i];  // the list may grow under the call
        hook();
    }
}

void World::RunUpdates() {
    ForEachSubscriber(Hook::Update, "Update", [](Component& c) { c.Update(); });
}

void World::RunLateUpdates() {
    ForEachSubscriber(Hook::LateUpdate, "LateUpdate", [](Component& c) { c.LateUpdate(); });
}

// Like the other hook walks, this reaches only components that have started and are enabled on an
// active object, since the rest are not on the list.
void World::RunApplicationPause(bool paused) {
    ForEachSubscriber(Hook::ApplicationPause, "OnApplicationPause",
                      [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::RunApplicationQuit() {
    ForEachSubscriber(Hook::ApplicationQuit, "OnApplicationQuit",
                      [](Component& c) { c.OnApplicationQuit(); });
}

void World::RunDeferredDestroys() {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_) (d.at <= time_.time + kTimeSlack ? due : later).push_back(d);
    // The queue is replaced before anything is destroyed, so a Destroy called from an OnDestroy
    // hook lands in the new queue and waits for the next pass.
    destroys_.swap(later);
    for (auto& d : due) {
        // An earlier entry may have taken this one along, as when a component and its object are
        // both due.
        if (!d.life->alive) continue;
        if (d.object)
            DestroyNow(*d.object);
        else
            DestroyComponentNow(*d.component);
    }
}

// routines_ was given a pointer to this clock at construction, so it has to be copied after the
// world's time advances and before routines are resumed by it.
void World::SyncRoutineClock() {
    routine_clock_.frame = time_.frame_count;
    routine_clock_.game_time = time_.time;
    routine_clock_.real_time = time_.unscaled_time;
}

}  // namespace platform
