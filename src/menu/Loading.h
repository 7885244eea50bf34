#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/WorldField.h"

namespace platform {
class GameObject;
class Slider;
}  // namespace platform

// The loading screen: a backdrop and a bar that follows a scene loaded in the background.
class Loading : public platform::Component {
public:
    platform::Ref<platform::GameObject> Back;
    platform::Ref<platform::Slider> Progress;
    static constexpr platform::WorldInstance<Loading> instance{};

    // The screen of this scene, made when the scene has none.
    static Loading* Instance();
    // Shows the backdrop and loads `LevelName` in the background, the bar following the load.
    static void LoadLevel(const std::string& LevelName);

private:
    platform::Routine Load(std::string LevelName);
};
