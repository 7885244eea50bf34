#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace platform {

// A name that reads and writes like a static variable but lives in the current world: `Service` is a
// world service (constructible from World&) and `Member` one of its fields. Declared as
// `static constexpr WorldField<Values, &Values::gold> gold{};`, it lets game code keep writing
// `StaticData::gold += 50` while each run has its own coins. It cannot be copied, so `auto x =
// StaticData::gold` does not compile: take `int x = ...` for a copy of the value, `int& x = ...` for
// the field itself.
template <class Service, auto Member>
class WorldField {
public:
    using Type = std::remove_reference_t<decltype(std::declval<Service&>().*Member)>;

    constexpr WorldField() = default;
    WorldField(const WorldField&) = delete;

    Type& get() const { return World::CurrentService<Service>().*Member; }
    operator Type&() const { return get(); }
    Type* operator->() const { return &get(); }
    // The field's own address, as `&StaticData::gold` gave before the fields moved into the world.
    Type* operator&() const { return &get(); }

    const WorldField& operator=(Type value) const {
        get() = std::move(value);
        return *this;
    }
    // What the field's own operator returns (a count, or an event's connection).
    template <class U>
    decltype(auto) operator+=(U&& value) const {
        return get() += std::forward<U>(value);
    }
    template <class U>
    decltype(auto) operator-=(U&& value) const {
        return get() -= std::forward<U>(value);
    }
    Type& operator++() const { return ++get(); }
    Type& operator--() const { return --get(); }
    Type operator++(int) const { return get()++; }
    Type operator--(int) const { return get()--; }

    // What the containers among the fields are asked for.
    template <class Key, class T = Type>
    auto operator[](Key&& key) const -> decltype(std::declval<T&>()[std::forward<Key>(key)]) {
        return get()[std::forward<Key>(key)];
    }
    // A map's key written in braces ({line, mission}), which the templates above cannot take.
    template <class T = Type>
    auto operator[](const typename T::key_type& key) const -> decltype(std::declval<T&>()[key]) {
        return get()[key];
    }
    template <class T = Type>
    auto find(const typename T::key_type& key) const -> decltype(std::declval<T&>().find(key)) {
        return get().find(key);
    }
    template <class Key, class T = Type>
    auto at(Key&& key) const -> decltype(std::declval<T&>().at(std::forward<Key>(key))) {
        return get().at(std::forward<Key>(key));
    }
    template <class Key, class T = Type>
    auto find(Key&& key) const -> decltype(std::declval<T&>().find(std::forward<Key>(key))) {
        return get().find(std::forward<Key>(key));
    }
    template <class Key, class T = Type>
    auto count(Key&& key) const -> decltype(std::declval<T&>().count(std::forward<Key>(key))) {
        return get().count(std::forward<Key>(key));
    }
    // Only where the field has them (a template each, so the int fields do not need them).
    template <class T = Type>
    auto begin() const -> decltype(std::declval<T&>().begin()) {
        return get().begin();
    }
    template <class T = Type>
    auto end() const -> decltype(std::declval<T&>().end()) {
        return get().end();
    }
    template <class T = Type>
    auto size() const -> decltype(std::declval<T&>().size()) {
        return get().size();
    }
    template <class T = Type>
    auto empty() const -> decltype(std::declval<T&>().empty()) {
        return get().empty();
    }
    template <class T = Type>
    auto clear() const -> decltype(std::declval<T&>().clear()) {
        get().clear();
    }
    template <class T = Type>
    auto front() const -> decltype(std::declval<T&>().front()) {
        return get().front();
    }
    template <class T = Type>
    auto back() const -> decltype(std::declval<T&>().back()) {
        return get().back();
    }
};

// The `Instance` of a component of which each run has one: reads and writes like a static Ref<T>
// (`MainController::Instance->Stop()`, `Instance = this`), held by the current world.
template <class T>
class WorldInstance {
public:
    constexpr WorldInstance() = default;
    WorldInstance(const WorldInstance&) = delete;

    Ref<T>& ref() const { return World::CurrentService<Slot>().ref; }
    T* get() const { return ref().get(); }
    operator T*() const { return get(); }
    operator Ref<T>() const { return ref(); }
    explicit operator bool() const { return static_cast<bool>(ref()); }
    // Raise MissingReference when there is none, as the Ref does.
    T* operator->() const { return ref().operator->(); }
    T& operator*() const { return *ref(); }

    const WorldInstance& operator=(Ref<T> instance) const {
        ref() = std::move(instance);
        return *this;
    }
    void reset() const { ref().reset(); }
    // T*, not const T*, as Ref's: a qualification conversion would make `Instance == pointer`
    // ambiguous against the built-in comparison for clang.
    bool operator==(T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    struct Slot {
        explicit Slot(World&) {}
        Ref<T> ref;
    };
};

// JSON writes the value (found by argument-dependent lookup from nlohmann::json).
template <class Json, class Service, auto Member>
void to_json(Json& json, const WorldField<Service, Member>& field) {
    json = field.get();
}

}  // namespace platform
