#include "content/scenes/SaveNotice.h"

#include "content/scenes/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

SaveNotice* SaveNotice::Build(platform::Transform* canvas) {
    const UiKit::Box box{{0.5f, 1.0f}, {0.0f, -96.0f}, {1100.0f, 40.0f}, {0.5f, 1.0f}};
    platform::Text* label = UiKit::Label("SaveNotice", canvas, box, "", 22,
                                         platform::TextAnchor::MiddleCenter, UiKit::kAccent, true);
    label->gameObject()->SetActive(false);
    // The notice lives beside its label, not on it, so hiding the label does not stop the watch.
    auto* notice = platform::GameObject::Create("SaveWatch")->AddComponent<SaveNotice>();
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
            label->gameObject()->SetActive(true);
            hide_at = now + kShownSeconds;
        }
    }
    if (label->gameObject()->activeSelf() && now >= hide_at) label->gameObject()->SetActive(false);
}
