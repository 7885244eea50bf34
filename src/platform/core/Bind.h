#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace platform {

// A handler that calls `fn` on `target` for as long as the target lives: a member (&T::Fn) or any
// callable taking a T&. Widgets, advertising events and lamps hold such handlers and may outlive
// their target; a call after it is gone raises MissingReference naming T, which the per-callback
// catch of the frame loop and the event system logs with the calling object's path, instead of
// running on a destroyed object or passing over the fault in silence.
//
// The event's own arguments go to `fn` after the target when it takes them, and are dropped when it
// takes none (a "the advertisement is hidden" handler needs no advertisement id).
// What Bind returns: the target's Ref and the call, copied with the handler.
template <class T, class Fn>
class Bound {
public:
    Bound(Ref<T> target, Fn fn) : target_(std::move(target)), fn_(std::move(fn)) {}

    template <class... Args>
        requires std::is_invocable_v<const Fn&, T&, const Args&...>
    decltype(auto) operator()(const Args&... args) const {
        return std::invoke(fn_, *target_, args...);
    }
    template <class... Args>
        requires(!std::is_invocable_v<const Fn&, T&, const Args&...>)
    decltype(auto) operator()(const Args&...) const {
        return std::invoke(fn_, *target_);
    }

private:
    Ref<T> target_;
    Fn fn_;
};

template <class T, class Fn>
Bound<T, Fn> Bind(Ref<T> target, Fn fn) {
    return {std::move(target), std::move(fn)};
}

template <class T, class Fn>
Bound<T, Fn> Bind(T* target, Fn fn) {
    return Bind(Ref<T>(target), std::move(fn));
}

}  // namespace platform
