/*
 * Passes the static volume and pause through to the current world's mixer, and keeps each enabled
 * listener on the list of its own object's world.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/World.h"
#include "platform/math/Math.h"

namespace platform {

namespace {
AudioMixer& CurrentMixer() {
    return World::Current().Service<AudioMixer>();
}
}  // namespace

float AudioListener::volume() {
    return CurrentMixer().volume;
}

void AudioListener::SetVolume(float volume) {
    CurrentMixer().volume = Math::Clamp01(volume);
}

bool AudioListener::pause() {
    return CurrentMixer().paused;
}

void AudioListener::SetPause(bool pause) {
    CurrentMixer().paused = pause;
}

void AudioListener::OnEnable() {
    // Remembered so that OnDisable leaves the same mixer that was joined here.
    mixer_ = &gameObject()->world().Service<AudioMixer>();
    mixer_->Add(this);
}

void AudioListener::OnDisable() {
    mixer_->Remove(this);
}

}  // namespace platform
