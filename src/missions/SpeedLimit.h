#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/TextMesh.h"

// A free-ride speed-limit zone: its sign blinks for ten seconds, then the zone watches the displayed
// speed and reports every frame it is above the limit. It decides nothing about coins: the rules
// listen to OnBrake. The zone is this component's own object, shown by Activate and hidden by Hide,
// and reused for every zone; the rules never move it, so it hangs where the driver sees it.
class SpeedLimit : public platform::Component {
public:
    // Each frame while the zone is armed and the train is too fast.
    platform::Event<> OnBrake;
    // Scene bindings may hang on it; nothing raises it.
    platform::Event<> OnTime;
    // Once per zone, when the blinking ends and the speed starts to be watched, with the limit in
    // km/h; whoever records a run listens here.
    platform::Event<float> OnArmed;

    // Limits in km/h, one drawn per zone. The scene may replace the list.
    std::vector<float> SpeedTypes = DefaultSpeedTypes();
    platform::Ref<platform::GameObject> the_sign;
    // The limit painted on the sign.
    platform::Ref<platform::TextMesh> label;
    bool active = false;
    // The limit of the current zone, km/h.
    float check_speed = 0.0f;
    // The blinking is over and the speed is watched.
    bool started = false;

    // A new zone with a fresh limit and a fresh ten-second blink, also when one is already showing.
    void Activate();
    void Hide();
    bool Active() const { return active; }
    // The controller's displayed speed is above the limit; the limit itself is allowed.
    bool BrakeLimit() const;

    void Update() override;

    static std::vector<float> DefaultSpeedTypes() { return {40.0f, 50.0f, 60.0f}; }

private:
    platform::Routine Blink();

    platform::RoutineHandle blink_;
};
