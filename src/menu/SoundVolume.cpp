/*
 * Clamps on writing and again on reading, so an out-of-range stored value still reaches the
 * listener within 0 to 1.
 */
#include "menu/SoundVolume.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"

float SoundVolume::Stored() {
    return std::clamp(kVolume.Get(), 0.0f, 1.0f);
}

void SoundVolume::Set(float volume) {
    kVolume.Set(std::clamp(volume, 0.0f, 1.0f));
    Apply();
}

void SoundVolume::Apply() {
    platform::AudioListener::SetVolume(Stored());
}
