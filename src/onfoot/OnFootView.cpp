/*
 * Finds the object carrying the walking figure's camera, and moves hearing from one object to
 * another by switching their audio listeners.
 */
#include "onfoot/OnFootView.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace {

// An object without a listener only logs a warning, so the other half of the switch still takes
// place.
void SwitchListener(platform::GameObject& object, bool on) {
    if (auto* listener = object.GetComponent<platform::AudioListener>())
        listener->SetEnabled(on);
    else
        platform::Log::Warning(object.Path() + " has no audio listener to switch");
}

}  // namespace

platform::GameObject& OnFootView::FigureCamera(const platform::GameObject& figure) {
    return *platform::Ref<platform::Transform>(figure.transform()->GetChild(0))->gameObject();
}

void OnFootView::HearFrom(platform::GameObject& ears, platform::GameObject& deaf) {
    // Off first: for a moment no one listens rather than two.
    SwitchListener(deaf, false);
    SwitchListener(ears, true);
}
