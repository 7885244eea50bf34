#pragma once

// The game's sound volume, 0 to 1: kept in the settings store under "volume" for later starts and
// applied to the world's sound at once.
class SoundVolume {
public:
    static constexpr const char* kKey = "volume";

    SoundVolume() = delete;

    // The stored volume, clamped; 1 when none is stored.
    static float Stored();
    // Stores and applies `volume`, clamped to 0..1.
    static void Set(float volume);
    // Applies the stored volume.
    static void Apply();
};
