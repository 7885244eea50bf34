/*
 * Gives behaviours their shortcuts to the object and world they belong to. Names and tags come
 * from the game object, while routines and delayed calls are handed to the world with this
 * component as their owner. Starting a routine by name first looks it up in the table that
 * Operations returns, which a class overrides to offer its own.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/NamedOperations.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

Component::~Component() = default;

// The object pointer starts out null and is followed unchecked here, so a derived constructor
// cannot use these.
Transform* Component::transform() const { return game_object_->transform(); }
const std::string& Component::name() const { return game_object_->name; }
const std::string& Component::tag() const { return game_object_->tag; }
bool Component::CompareTag(std::string_view t) const { return game_object_->tag == t; }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again must not trigger another refresh.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (in_update_list_) game_object_->world().Refresh(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && game_object_->activeInHierarchy(); }

// typeid on the dereferenced object yields the derived class, so log lines name the real
// behaviour.
std::string Component::TypeName() const { return Demangle(typeid(*this).name()); }

const NamedOperations& Component::Operations() const {
    // Static because a reference is returned; every class without its own table shares this empty
    // one, where no name is found.
    static const NamedOperations none;
    return none;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // An empty handle tells the caller that nothing was started.
    if (!game_object_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + game_object_->name +
                   "' is inactive");
        return {};
    }
    return game_object_->world().routines().Start(this, std::move(routine));
}

RoutineHandle Component::StartCoroutine(std::string_view name) { return StartCoroutine(name, std::any{}); }

RoutineHandle Component::StartCoroutine(std::string_view name, std::any argument) {
    const auto* make = Operations().FindRoutine(name);
    // Checked before the active state, so a wrong name is reported as such even on an inactive
    // object.
    if (!make) {
        Log::Error(TypeName() + " has no routine named \"" + std::string(name) + "\" (" + game_object_->Path() +
                   ")");
        return {};
    }
    // Tested before the maker runs, so no routine is created just to be thrown away.
    if (!game_object_->activeInHierarchy()) {
        Log::Error("Coroutine '" + std::string(name) + "' couldn't be started because the game object '" +
                   game_object_->name + "' is inactive");
        return {};
    }
    // The name goes along with the routine so that StopCoroutine can find it by name later; a
    // routine started directly is registered without one.
    return game_object_->world().routines().Start(this, (*make)(*this, argument), std::string(name));
}

void Component::StopCoroutine(RoutineHandle handle) { game_object_->world().routines().Stop(handle); }

void Component::StopCoroutine(std::string_view name) {
    game_object_->world().routines().StopNamed(this, std::string(name));
}

void Component::StopAllCoroutines() { game_object_->world().routines().StopAll(this); }

// A rate of 0 makes this a single call; InvokeRepeating takes the same path with its own rate.
void Component::Invoke(std::string_view name, float delay) { game_object_->world().Invoke(this, name, delay, 0); }

void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
    game_object_->world().Invoke(this, name, delay, rate);
}

void Component::CancelInvoke() { game_object_->world().CancelInvoke(this); }
void Component::CancelInvoke(std::string_view name) { game_object_->world().CancelInvoke(this, name); }

bool Component::IsInvoking(std::string_view name) const {
    return game_object_->world().IsInvoking(this, name);
}

}  // namespace platform
