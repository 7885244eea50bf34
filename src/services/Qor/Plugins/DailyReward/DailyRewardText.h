#pragma once
#include <string>

#include "platform/core/Object.h"
#include "services/Qor/Plugins/DailyReward/InfoType.h"
#include "services/Qor/Utils/RunOnState.h"

namespace platform {
class Text;
}

namespace Qor::Plugins::DailyReward {

// One of the daily reward's values in a text widget, for the debug panel: the money total, the time
// left to the next reward or to the countdown, `now`, or one of the stored dates and the streak day.
// Spans show their hours, minutes and seconds (whole days left out), negative parts with a minus.
class DailyRewardText : public Utils::RunOnState {
public:
    InfoType currentType = InfoType::Money;
    // When unset, the Text on this component's own object.
    platform::Ref<platform::Text> text;

    DailyRewardText() { RunFrequency = 1.0f; }

    void Awake() override;
    void RunMethod() override;

    // The text RunMethod writes for the current values.
    std::string Describe();
};

}  // namespace Qor::Plugins::DailyReward
