#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform {

// Shared liveness flag of one engine object. A Ref keeps the flag, not the object, so it can
// tell after the fact that its object is gone.
struct Life {
    bool alive = true;
};

// Base of everything a Ref can point at: game objects and components.
class Object {
public:
    Object() : life_(std::make_shared<Life>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<Life>& life() const { return life_; }
    bool IsAlive() const { return life_->alive; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<Life> life_;
};

std::string Demangle(const char* mangled);

template <class T>
std::string TypeName() {
    return Demangle(typeid(T).name());
}

// Raised when game code goes through an empty Ref. The frame loop catches it per callback and logs
// it with the object's path, the way an engine reports a missing scene reference.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& type_name)
        : std::runtime_error("MissingReference: the " + type_name + " is not set or has been destroyed"),
          type_name_(type_name) {}
    const std::string& type_name() const { return type_name_; }

private:
    std::string type_name_;
};

// Non-owning handle to an engine object. Reads as empty (false, == nullptr) once the object is
// destroyed; dereferencing an empty Ref raises MissingReference instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), life_(object ? object->life() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.get()->life() : nullptr) {}

    explicit operator bool() const { return life_ && life_->alive; }
    T* get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    operator T*() const { return get(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    // T*, not const T*: against the built-in pointer comparison (through operator T*) a qualification
    // conversion would make `ref == pointer` ambiguous for clang.
    bool operator==(T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T& Deref() const {
        if (!*this) throw MissingReference(TypeName<T>());
        return *ptr_;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<Life> life_;
};

}  // namespace platform
