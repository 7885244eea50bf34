#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

// Day or night for the whole run, chosen once when the driving scene starts: the sky, the main
// light's strength and the ambient light. A mission takes its record's `night`; a free ride is a
// night ride 4 times in 11.
class DayAndNight : public platform::Component {
public:
    // Plain skies the scene may replace; both carry the "_Tint" that SetValue and the menu set.
    std::shared_ptr<platform::Material> skyboxDay = Sky("Sky Day", platform::Color::Bytes(128, 178, 230));
    std::shared_ptr<platform::Material> skyboxNight = Sky("Sky Night", platform::Color::Bytes(10, 14, 36));
    // Sky and ambient brightness at SetValue(0) and SetValue(1), in 256ths.
    float min_brightness = 25.0f;
    float max_brightness = 128.0f;
    // The scene's main directional light.
    platform::Ref<platform::Light> GlobalLight;
    // Main light intensity at SetValue(0) and SetValue(1).
    float min_light = 0.0f;
    float max_light = 1.2f;
    // Scene data that nothing reads.
    float all_day_time = 300.0f;
    bool night = false;

    // Light and sky between the darkest (0) and the brightest (1) setting, for a slider the scene may
    // bind; the run's own choice does not go through it.
    void SetValue(float value);
    bool Paused() const { return paused; }
    void SetPaused(bool value) { paused = value; }

    // The day-or-night choice. It needs only the run choice in StaticData, not the mission rules, so
    // it does not depend on which component of the scene starts first.
    void Start() override;

    static std::shared_ptr<platform::Material> Sky(const char* name, const platform::Color& color);

private:
    // Kept for the scene's data; nothing reads them.
    [[maybe_unused]] float time = 0.0f;
    bool paused = false;
    platform::Color dayAmbientColor{0.7058823f, 0.7058823f, 0.7058823f, 1.0f};
    platform::Color nightAmbientColor{0.2720588f, 0.2720588f, 0.2720588f, 1.0f};
};
