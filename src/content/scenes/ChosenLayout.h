#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
}  // namespace platform

// Lights the settings' button of the control layout the next runs use, each time the settings are
// shown and at every choice.
class ChosenLayout : public platform::Component {
public:
    platform::Ref<platform::Button> arcade;
    platform::Ref<platform::Button> hardcore;

    void OnEnable() override;
    // 1 arcade, anything else hardcore.
    void Show(int layout);
};
