/*
 * Sets the rain's strength once per run by a delayed call: Start queues ChangeWeather by its name,
 * and Operations supplies the table that ties that name to the method.
 */
#include "ambience/SetWeatherOnLevel.h"

#include <string>

#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "platform/core/Log.h"
#include "progress/StaticData.h"

void SetWeatherOnLevel::Start() {
    // MainController::Instance and its player must already be set when this runs.
    player = MainController::Instance->player->gameObject();
    // The text has to match the name registered in Operations.
    Invoke("ChangeWeather", 0.5f);
}

void SetWeatherOnLevel::ChangeWeather() {
    // Free ride is mission 0, as the mission rules have it.
    const bool wet = StaticData::CurrentLevel <= 0 || StaticData::GetMission(StaticData::CurrentLevel).rain;
    rain->intensity = wet ? 1.0f : 0.0f;
    platform::Log::Info("RAIN " + std::to_string(rain->intensity));
}

const platform::NamedOperations& SetWeatherOnLevel::Operations() const {
    // Built on the first call and shared by all instances, as it holds a member pointer and no
    // object.
    static const auto ops =
        platform::NamedOperations().AddCall("ChangeWeather", &SetWeatherOnLevel::ChangeWeather);
    return ops;
}
