#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class AudioClip;
}

// On the walking figure beside its EnterExitPlayer: the figure's footsteps sound of the platform's
// stone, or of a car's floor while it is inside the train.
class FootstepSurface : public platform::Component {
public:
    std::vector<std::shared_ptr<platform::AudioClip>> platformSteps;
    std::vector<std::shared_ptr<platform::AudioClip>> carSteps;

    void Update() override;

private:
    std::optional<bool> inside_;
};
