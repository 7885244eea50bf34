#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/NamedOperations.h"
#include "platform/core/Object.h"
#include "platform/render/RainEffect.h"

// Rain or dry weather for the whole run: a mission takes its record's `rain`, a free ride always
// rains.
class SetWeatherOnLevel : public platform::Component {
public:
    // 0 is dry, 1 full rain.
    platform::Ref<platform::RainEffect> rain;
    // Scene data that nothing reads.
    std::vector<float> rainIntensityOnLevel;

    // Fetches the player's train and schedules ChangeWeather half a second of game time later, by
    // which the run has been set up.
    void Start() override;
    void ChangeWeather();

    const platform::NamedOperations& Operations() const override;

private:
    // Kept for the scene's data; nothing reads it.
    platform::Ref<platform::GameObject> player;
};
