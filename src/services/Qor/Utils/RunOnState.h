#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "services/Qor/Utils/RunType.h"

namespace Qor::Utils {

// A component that does one thing (RunMethod) at the moment of its life that `Run` names.
// Subclasses that override one of the hooks below call the base version so that moment still fires.
class RunOnState : public platform::Component {
public:
    RunType Run = RunType::None;
    // Seconds of game time between periodic runs; read again before every wait, so a change takes
    // effect from the next wait on.
    float RunFrequency = 1.0f;

    virtual void RunMethod() = 0;

    void Awake() override;
    void OnEnable() override;
    // Periodic runs start here and last as long as the object stays active: a deactivated object
    // ends them for good, as Start does not come again.
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    platform::Routine RunPeriodically();
};

}  // namespace Qor::Utils
