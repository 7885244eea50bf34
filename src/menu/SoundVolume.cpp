/*
 * Keeps the volume in the preferences and hands it to the audio listener; Set stores first because
 * Apply reads the stored value back.
 */
#include "menu/SoundVolume.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/prefs/Prefs.h"

float SoundVolume::Stored() {
    return std::clamp(platform::Prefs::GetFloat(kKey, 1.0f), 0.0f, 1.0f);
}

void SoundVolume::Set(float volume) {
    platform::Prefs::SetFloat(kKey, std::clamp(volume, 0.0f, 1.0f));
    Apply();
}

void SoundVolume::Apply() {
    platform::AudioListener::SetVolume(Stored());
}
