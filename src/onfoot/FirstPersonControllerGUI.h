#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

// On the walking figure: its buttons and stick are on screen while it walks, and a stick left showing
// when the figure goes away is put out with it.
class FirstPersonControllerGUI : public platform::Component {
public:
    platform::Ref<platform::Image> joystick;
    platform::Ref<platform::Image> lookImage;
    platform::Ref<platform::GameObject> playerCanvas;

    void OnEnable() override;
    void OnDisable() override;
};
