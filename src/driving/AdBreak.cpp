#include "driving/AdBreak.h"

#include <cmath>

#include "driving/MainController.h"
#include "missions/AchievUnlocked.h"
#include "missions/GameEvents.h"
#include "missions/GradeBanner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "services/QorAdsManager.h"

namespace {

// Slower than this the train reads 0 km/h.
constexpr float kAtRest = 0.1f;

bool Shown(const platform::Ref<platform::GameObject>& panel) {
    return panel && panel->activeSelf();
}

}  // namespace

void AdBreak::Update() {
    panel_up_for_ = OutcomeShown() ? panel_up_for_ + platform::Time::unscaledDeltaTime() : 0.0f;
    if (!waiting_ || !Calm()) return;
    waiting_ = false;
    OnOpened();
    // A run can start without the ads manager (straight into the driving scene); it simply shows none.
    if (QorAdsManager::Instance) QorAdsManager::Instance->ShowInterstitial();
}

bool AdBreak::OutcomeShown() const {
    return controller && (Shown(controller->win_screen) || Shown(controller->lose_screen));
}

bool AdBreak::Calm() const {
    if (!controller) return false;
    const MainController& run = *controller;
    if (const GameEvents* events = run.events.get()) {
        if (events->grade_banner && events->grade_banner->Showing()) return false;
        if (events->achiev_screen && events->achiev_screen->gameObject()->activeSelf()) return false;
    }
    // The run stands still under its outcome panel, whatever speed it was decided at.
    if (OutcomeShown()) return panel_up_for_ >= kPanelReadFor;
    return run.doorsOpen && std::fabs(run.move_speed) < kAtRest;
}
