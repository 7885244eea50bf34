#include "content/scenes/SaveNotice.h"

#include "content/scenes/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

SaveNotice* SaveNotice::Build(platform::Transform* canvas) {
    // An overlay over the whole screen, shown for a moment over whatever the interface has there.
    platform::GameObject* overlay = UiKit::Fill("SaveNotice", canvas);
    const UiKit::Box box{{0.5f, 1.0f}, {0.0f, -96.0f}, {1100.0f, 40.0f}, {0.5f, 1.0f}};
    platform::Text* label = UiKit::Label("Text", overlay->transform(), box, "", 22,
                                         platform::TextAnchor::MiddleCenter, UiKit::kAccent, true);
    overlay->SetActive(false);
    // The watch lives beside the overlay, not on it, so hiding the overlay does not stop it.
    auto* notice = platform::GameObject::Create("SaveWatch")->AddComponent<SaveNotice>();
    notice->overlay = overlay;
    notice->label = label;
    return notice;
}

void SaveNotice::Update() {
    const std::string& problem = platform::Prefs::SaveProblem();
    // Unscaled: the notice must also come and go while the run is paused.
    const float now = platform::Time::unscaledTime();
    if (problem != told) {
        told = problem;
        if (!problem.empty()) {
            label->text = "Progress is not being saved: " + problem;
            overlay->SetActive(true);
            hide_at = now + kShownSeconds;
        }
    }
    if (overlay->activeSelf() && now >= hide_at) overlay->SetActive(false);
}
