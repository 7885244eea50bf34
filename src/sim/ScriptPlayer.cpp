#include "sim/ScriptPlayer.h"

#include <sstream>

#include "content/scenes/GameSceneNames.h"
#include "platform/core/Log.h"

namespace gsn = GameSceneNames;

void ScriptPlayer::PlayUntil(double t) {
    // Times are sums of float frame steps: a step due "now" must not wait a frame for a rounding error.
    constexpr double kSlack = 1e-6;
    for (; next_ < steps_.size() && steps_[next_].t <= t + kSlack; ++next_) {
        const Scenario::Step& step = steps_[next_];
        if (!Perform(step)) {
            std::ostringstream line;
            line << "script at " << step.t << " s: nothing on screen to " << Scenario::ActionName(step.action)
                 << "; the step did nothing";
            platform::Log::Warning(line.str());
        }
    }
}

bool ScriptPlayer::Perform(const Scenario::Step& step) {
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
