#include "ambience/DayAndNight.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/RenderSettings.h"
#include "progress/StaticData.h"

namespace {

constexpr float kDayLight = 1.0f;
constexpr float kNightLight = 0.25f;
// The property a sky shader is tinted by.
constexpr const char* kTint = "_Tint";
// The neutral tint of a sky.
constexpr platform::Color kNeutralTint{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

std::shared_ptr<platform::Material> DayAndNight::Sky(const char* name, const platform::Color& color) {
    auto sky = std::make_shared<platform::Material>(name, color);
    sky->unlit = true;
    sky->SetColor(kTint, kNeutralTint);
    return sky;
}

void DayAndNight::Start() {
    // Free ride is mission 0, as the mission rules have it.
    night = StaticData::CurrentLevel <= 0 ? platform::Random::Range(0, 11) < 4
                                          : StaticData::GetMission(StaticData::CurrentLevel).night;
    platform::Log::Info(std::string("DAY AND NIGHT ") + (night ? "night" : "day"));

    platform::RenderSettings& settings = platform::RenderSettings::Current();
    settings.skybox = night ? skyboxNight : skyboxDay;
    GlobalLight->intensity = night ? kNightLight : kDayLight;
    settings.ambientLight = night ? nightAmbientColor : dayAmbientColor;
}

void DayAndNight::SetValue(float value) {
    GlobalLight->intensity = min_light + (max_light - min_light) * value;
    const float b = (min_brightness + (max_brightness - min_brightness) * value) * 0.00390625f;
    platform::Log::Info("SET DAY_NIGHT " + std::to_string(value) + " light " +
                        std::to_string(GlobalLight->intensity) + " brightness " + std::to_string(b));

    platform::RenderSettings& settings = platform::RenderSettings::Current();
    const platform::Color grey{b, b, b, 1.0f};
    // Without a sky the camera's background shows, and there is nothing to tint.
    if (settings.skybox) settings.skybox->SetColor(kTint, grey);
    settings.ambientLight = grey;
}
