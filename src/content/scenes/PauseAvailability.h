#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MainController;
namespace platform {
class Button;
}

// The run's pause button is pressable only while pausing means something: not while another panel
// holds the run (the lesson and the briefing, which keep it paused themselves, the win, loss,
// passenger, loading and achievement panels). Read every frame, so the button greys out (with its
// ButtonLook) whenever one of them is up and the pause key does nothing either.
class PauseAvailability : public platform::Component {
public:
    platform::Ref<MainController> controller;
    platform::Ref<platform::Button> button;

    // Another panel is up over the run: the pause panel must not stack on it.
    static bool HeldByPanel(const MainController& c);

    void Refresh();
    void Update() override { Refresh(); }
};
