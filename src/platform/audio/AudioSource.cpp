#include "platform/audio/AudioSource.h"

#include <cmath>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// Clip lengths are exact, frame steps sums of float 0.02s: without the slack a 1 s clip could ring
// on for a 51st frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

std::optional<AudioSource::Voice> AudioSource::StartVoice(std::shared_ptr<const AudioClip> sound,
                                                          float volume_scale, const char* call) {
    if (!isActiveAndEnabled()) {
        Log::Warning(std::string(call) + " on a disabled AudioSource is ignored (" + gameObject()->Path() +
                     ")");
        return std::nullopt;
    }
    if (!sound || sound->length() <= 0.0f) {
        Log::Warning(std::string(call) + ": the AudioSource has no clip to play (" + gameObject()->Path() +
                     ")");
        return std::nullopt;
    }
    // Started during a frame, the voice sits out that frame's advance whichever side of its caller the
    // source updates, so run-outs do not depend on update order.
    return Voice{std::move(sound), volume_scale, 0.0, next_voice_id_++,
                 gameObject()->world().time().frame_count};
}

void AudioSource::Play() {
    main_ = StartVoice(clip, 1.0f, "Play");
    paused_ = false;
}

void AudioSource::Stop() {
    main_.reset();
    paused_ = false;
    one_shots_.clear();
}

void AudioSource::Pause() {
    paused_ = main_.has_value();
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale) {
    if (auto voice = StartVoice(std::move(sound), volumeScale, "PlayOneShot"))
        one_shots_.push_back(std::move(*voice));
}

bool AudioSource::isPlaying() const {
    return (main_ && !paused_) || !one_shots_.empty();
}

void AudioSource::OnEnable() {
    mixer_ = &gameObject()->world().Service<AudioMixer>();
    mixer_->Add(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    mixer_->Remove(this);
}

bool AudioSource::Advance(Voice& voice, double seconds, bool looping) const {
    if (voice.started_frame == gameObject()->world().time().frame_count) return true;
    voice.time += seconds;
    const double length = voice.clip->length();
    if (voice.time + kTimeSlack < length) return true;
    if (!looping) return false;
    voice.time -= length * std::floor((voice.time + kTimeSlack) / length);
    return true;
}

void AudioSource::Update() {
    if (mixer_->paused) return;
    const double seconds = static_cast<double>(gameObject()->world().time().delta_time) * std::fabs(pitch);
    if (main_ && !paused_ && !Advance(*main_, seconds, loop)) main_.reset();
    std::erase_if(one_shots_, [&](Voice& voice) { return !Advance(voice, seconds, false); });
}

}  // namespace platform
