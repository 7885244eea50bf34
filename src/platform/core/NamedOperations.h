#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Routine.h"

namespace platform {

class Component;

// A class's table of operations that can be called or started by name: delayed calls
// (Invoke("ShowAds", 2)) and routines started by name (StartCoroutine("cr_OpenDoor")).
//
//   const platform::NamedOperations& MainController::Operations() const {
//       static const auto ops = platform::NamedOperations()
//           .AddCall("ShowAds", &MainController::ShowAds)
//           .AddRoutine("StartRandomTrain", &MainController::StartRandomTrain);
//       return ops;
//   }
class NamedOperations {
public:
    using CallFn = std::function<void(Component&)>;
    using RoutineFn = std::function<Routine(Component&, const std::any&)>;

    // Copies every entry of a base class's table (entries added later override).
    NamedOperations& Inherit(const NamedOperations& base) {
        for (const auto& [k, v] : base.calls_) calls_[k] = v;
        for (const auto& [k, v] : base.routines_) routines_[k] = v;
        return *this;
    }

    template <class T>
    NamedOperations& AddCall(std::string name, void (T::*fn)()) {
        calls_[std::move(name)] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }

    template <class T>
    NamedOperations& AddRoutine(std::string name, Routine (T::*fn)()) {
        routines_[std::move(name)] = [fn](Component& c, const std::any&) {
            return (static_cast<T&>(c).*fn)();
        };
        return *this;
    }

    // A routine taking one argument; StartCoroutine(name, value) passes it as a std::any holding A.
    template <class T, class A>
    NamedOperations& AddRoutine(std::string name, Routine (T::*fn)(A)) {
        routines_[std::move(name)] = [fn](Component& c, const std::any& arg) {
            using Plain = std::remove_cvref_t<A>;
            const Plain* value = std::any_cast<Plain>(&arg);
            return (static_cast<T&>(c).*fn)(value ? *value : Plain{});
        };
        return *this;
    }

    const CallFn* FindCall(std::string_view name) const {
        auto it = calls_.find(name);
        return it == calls_.end() ? nullptr : &it->second;
    }
    const RoutineFn* FindRoutine(std::string_view name) const {
        auto it = routines_.find(name);
        return it == routines_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, CallFn, std::less<>> calls_;
    std::map<std::string, RoutineFn, std::less<>> routines_;
};

}  // namespace platform
