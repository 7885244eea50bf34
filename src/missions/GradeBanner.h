#pragma once
#include <array>
#include <memory>

#include "missions/StopGrade.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

// The banner that tells how well a stop went ("0.3 m — PERFECT") for two seconds of game time, with
// a chime of its grade. The banner is this component's own object.
class GradeBanner : public platform::Component {
public:
    static constexpr float kShownFor = 2.0f;

    platform::Ref<platform::Text> label;
    platform::Ref<platform::AudioSource> sound;
    // By grade, fair first.
    std::array<std::shared_ptr<platform::AudioClip>, 4> chimes;

    // A banner already showing takes the new stop and starts its two seconds over.
    void Show(const StopGrade::Graded& stop);
    bool Showing() const;
    // Game seconds until the banner goes; 0 when it is not showing.
    float TimeLeft() const;

private:
    platform::Routine HideLater();

    platform::RoutineHandle hide_;
    float hide_at_ = 0.0f;
};
