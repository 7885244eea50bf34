#pragma once
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"

namespace passengers_test {

// The least a body model needs: the animation component the walker drives. The template is placed off
// the origin and scaled, as a modelled asset may be, so tests can see Init put the clone in place.
inline const platform::PrefabRef& BodyModel() {
    static const platform::PrefabRef body =
        std::make_shared<platform::Prefab>("Body", [](platform::GameObject& root) {
            root.AddComponent<platform::Animator>();
            root.transform()->SetPosition({3.0f, 1.0f, 0.0f});
            root.transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
        });
    return body;
}

inline const std::shared_ptr<const platform::Animator::Controller>& BodyAnimation() {
    static const std::shared_ptr<const platform::Animator::Controller> controller = [] {
        auto c = std::make_shared<platform::Animator::Controller>("Test");
        c->AddState({.name = "Stand"});
        return c;
    }();
    return controller;
}

}  // namespace passengers_test
