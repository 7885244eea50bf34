#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
}

// Pauses the run when the player can no longer see or hold the game: a minimised window, a hidden
// tab, a page that lost focus, a phone turned where the cab does not fit. It presses the pause button
// as the player would, so the pause panel is up when they come back and the run resumes only from
// there; coming back alone resumes nothing.
class PauseWhenAway : public platform::Component {
public:
    platform::Ref<platform::Button> pause;

    void OnApplicationPause(bool away) override;
};
