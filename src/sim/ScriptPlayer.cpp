#include "sim/ScriptPlayer.h"

#include <algorithm>
#include <sstream>

#include "content/scenes/GameSceneNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace gsn = GameSceneNames;

void ScriptPlayer::PlayUntil(double t) {
    // Times are sums of float frame steps: a step due "now" must not wait a frame for a rounding error.
    constexpr double kSlack = 1e-6;
    for (; next_ < steps_.size() && steps_[next_].t <= t + kSlack; ++next_, previous_done_ = t) {
        const Scenario::Step& step = steps_[next_];
        if (Perform(step)) continue;
        // Still waiting for its widget: this step and every later one stay for the next frames. A
        // step held up behind a waiting one has its whole wait from when that one was done.
        if (t + kSlack < std::max(step.t, previous_done_) + step.wait) return;
        std::ostringstream line;
        line << "script at " << step.t << " s: ";
        if (step.click.empty())
            line << "nothing on screen to " << Scenario::ActionName(step.action);
        else
            line << "no shown, pressable button at \"" << step.click << "\"";
        line << "; the step did nothing";
        platform::Log::Warning(line.str());
        ++failed_;
    }
}

bool ScriptPlayer::Click(const std::string& path) {
    platform::GameObject* widget = platform::World::Current().Find(path);
    auto* button = widget ? widget->GetComponent<platform::Button>() : nullptr;
    return button && button->Click();
}

bool ScriptPlayer::Perform(const Scenario::Step& step) {
    if (!step.click.empty()) return Click(step.click);
    using Action = Scenario::Action;
    switch (step.action) {
        case Action::Throttle:
            return CabControls::Move(controls_.Throttle(), step.value);
        case Action::Brake:
            return CabControls::Move(controls_.Brake(), step.value);
        case Action::PowerKey:
            return CabControls::Notch(controls_.Throttle(), static_cast<int>(step.value));
        case Action::BrakeKey:
            return CabControls::Notch(controls_.Brake(), static_cast<int>(step.value));
        case Action::CloseBriefing:
            return controls_.Press({gsn::kBriefingClose});
        case Action::Reverser:
            return controls_.Press({gsn::kReverser});
        case Action::Doors:
            return controls_.Press({gsn::kArcadeDoors, gsn::kHardcoreDoors});
        case Action::Camera:
            return controls_.Press({gsn::kCameraButton});
        case Action::Lights:
            return controls_.Press({gsn::kLightsButton});
        case Action::Pause:
            return controls_.Press({gsn::kPauseButton});
        case Action::Resume:
            return controls_.Press({gsn::kPauseResume});
        case Action::PassengerMode:
            // The offer opens on the first tap and the ride is bought on its start button.
            return controls_.Press({gsn::kPassengerButton}) && controls_.Press({gsn::kPassengerStart});
        case Action::Restart:
            return controls_.Press({gsn::kWinRestart, gsn::kLoseRestart, gsn::kPauseRestart});
        case Action::NextLevel:
            return controls_.Press({gsn::kWinNext});
        case Action::Menu:
            return controls_.Press({gsn::kWinMenu, gsn::kLoseMenu, gsn::kPauseMenu});
    }
    return false;
}
