#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class CanvasGroup;
}  // namespace platform

// Fades a panel in each time it is shown, so a change of panel does not jump. Real time: the menu
// never pauses, but a panel shown over a paused scene must still appear.
class PanelFade : public platform::Component {
public:
    platform::Ref<platform::CanvasGroup> group;
    float seconds = 0.18f;

    void OnEnable() override;
    void Update() override;
};
