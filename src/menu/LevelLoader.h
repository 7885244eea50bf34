#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
}  // namespace platform

// Goes straight on to "Game" from a scene that only has to hand `Map` over to it.
class LevelLoader : public platform::Component {
public:
    platform::Ref<platform::GameObject> Map;

    void Start() override;
};
