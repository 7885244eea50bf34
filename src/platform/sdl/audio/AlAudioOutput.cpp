/*
 * Opens the audio on construction and closes it on destruction, with mute and suspension kept as
 * separate flags.
 */
#include "platform/sdl/audio/AlAudioOutput.h"

namespace platform {

AlAudioOutput::AlAudioOutput() { audio_.Open(); }

AlAudioOutput::~AlAudioOutput() { audio_.Close(); }

void AlAudioOutput::SetMuted(bool muted) {
    muted_ = muted;
    ApplyGain();
}

void AlAudioOutput::SetSuspended(bool suspended) {
    suspended_ = suspended;
    ApplyGain();
}

// Either flag silences, so resuming while muted stays at 0.
void AlAudioOutput::ApplyGain() { audio_.SetMasterVolume(muted_ || suspended_ ? 0.0f : 1.0f); }

}  // namespace platform
