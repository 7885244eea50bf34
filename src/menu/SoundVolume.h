#pragma once

#include "platform/prefs/Setting.h"

// The game's sound volume, 0 to 1: kept in the settings store for later starts and applied to the
// world's sound at once.
class SoundVolume {
public:
    // As last set; full volume until then.
    static constexpr platform::Setting<float> kVolume{"volume", 1.0f};

    SoundVolume() = delete;

    // The stored volume, clamped; 1 when none is stored.
    static float Stored();
    // Stores and applies `volume`, clamped to 0..1.
    static void Set(float volume);
    // Applies the stored volume.
    static void Apply();
};
