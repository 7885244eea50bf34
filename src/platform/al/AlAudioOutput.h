#pragma once
#include "platform/al/AlAudio.h"
#include "platform/audio/AudioOutput.h"

namespace platform {

// The window app's audio output on OpenAL: mirrors the world into an AlAudio device. Muting and
// suspending both ride on the master gain, so the game's own volume setting cannot undo them.
class AlAudioOutput : public AudioOutput {
public:
    // Opens the default device at `volume` (0..1); without one the game runs silent (AlAudio has said
    // why).
    explicit AlAudioOutput(float volume = 1.0f);
    ~AlAudioOutput() override;

    void Prepare(World& world) override { audio_.Prepare(world); }
    void Mirror(World& world) override { audio_.Update(world); }
    void SetMuted(bool muted) override;
    void SetSuspended(bool suspended) override;

private:
    void ApplyGain();

    AlAudio audio_;
    float volume_;
    bool muted_ = false;
    bool suspended_ = false;
};

}  // namespace platform
