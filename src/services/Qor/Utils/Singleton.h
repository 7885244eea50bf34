#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/core/WorldField.h"

namespace Qor::Utils {

// Base of a component of which only one may live: derive as `class Foo : public Singleton<Foo>`.
// The first one created becomes Instance(); any later one removes its whole scene object on creation,
// so the first keeps running with its state. Instance() is not handed over when the instance dies:
// it reads as empty, and the next one created takes the place.
//
// A derived class that overrides Awake or OnDestroy calls the base version first.
template <class T>
class Singleton : public platform::Component {
public:
    static platform::Ref<T> Instance() { return instance_; }
    static bool IsActive() { return static_cast<bool>(instance_); }

    // Full name of T, set on creation. Hides Component::TypeName on purpose: a subclass of T still
    // reports the type the single-instance rule is kept for.
    const std::string& TypeName() const { return type_name_; }

    // Where the instance writes what it must not lose; called when it is destroyed and whenever the
    // application pauses, resumes or quits.
    virtual void SaveState() {}

    void Awake() override {
        type_name_ = platform::TypeName<T>();
        if (!IsActive()) {
            instance_ = static_cast<T*>(this);
            GameSetup();
        } else if (instance_.get() != this) {
            gameObject()->world().Destroy(gameObject());
        }
    }

    void OnDestroy() override {
        if (instance_.get() != this) return;
        SaveState();
        GameDestroy();
    }

    void OnApplicationQuit() override { SaveState(); }
    void OnApplicationPause(bool) override { SaveState(); }

protected:
    // Once, when this component has become the instance.
    virtual void GameSetup() {}
    // Once, when the instance is destroyed, after its SaveState.
    virtual void GameDestroy() {}

private:
    static constexpr platform::WorldInstance<T> instance_{};
    std::string type_name_;
};

}  // namespace Qor::Utils
