/*
 * Raises the group's alpha linearly from 0 to 1 over `seconds`, starting again each time it is
 * enabled.
 */
#include "content/scenes/PanelFade.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"

void PanelFade::OnEnable() {
    group->alpha = 0.0f;
}

void PanelFade::Update() {
    if (group->alpha >= 1.0f) return;
    group->alpha = std::min(1.0f, group->alpha + platform::Time::unscaledDeltaTime() / seconds);
}
