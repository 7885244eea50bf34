/*
 * Maps each lifecycle hook to one value of Run and calls RunMethod when they match.
 */
#include "services/Qor/Utils/RunOnState.h"

namespace Qor::Utils {

void RunOnState::Awake() {
    if (Run == RunType::OnCreate) RunMethod();
}

void RunOnState::OnEnable() {
    if (Run == RunType::OnActivate) RunMethod();
}

void RunOnState::Start() {
    if (Run == RunType::Periodically)
        StartCoroutine(RunPeriodically());
    else if (Run == RunType::OnFirstFrame)
        RunMethod();
}

void RunOnState::Update() {
    if (Run == RunType::OnFrame) RunMethod();
}

void RunOnState::FixedUpdate() {
    if (Run == RunType::OnPhysicsStep) RunMethod();
}

// Run is tested only in Start, so changing it later does not stop this loop, unlike the per-frame
// and physics modes.
platform::Routine RunOnState::RunPeriodically() {
    for (;;) {
        RunMethod();
        co_await platform::WaitForSeconds(RunFrequency);
    }
}

}  // namespace Qor::Utils
