/*
 * Recomputes one master gain from both the mute and suspend flags on every change, so clearing one
 * flag keeps the sound off while the other holds.
 */
#include "platform/al/AlAudioOutput.h"

namespace platform {

AlAudioOutput::AlAudioOutput(float volume) : volume_(volume) {
    audio_.Open();
    ApplyGain();
}

AlAudioOutput::~AlAudioOutput() {
    audio_.Close();
}

void AlAudioOutput::SetMuted(bool muted) {
    muted_ = muted;
    ApplyGain();
}

void AlAudioOutput::SetSuspended(bool suspended) {
    suspended_ = suspended;
    ApplyGain();
}

void AlAudioOutput::ApplyGain() {
    audio_.SetMasterVolume(muted_ || suspended_ ? 0.0f : volume_);
}

}  // namespace platform
