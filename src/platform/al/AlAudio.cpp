#include "platform/al/AlAudio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

namespace {

// A non-looping voice dropped with less than this left ran out in game time a moment before OpenAL
// did; stopping it there would cut into its fade.
constexpr double kDrainSeconds = 0.1;
// OpenAL Soft ramps gain changes over its next mix but stops and pauses on the spot: a sound is taken
// to silence first and stopped or paused after this much real time, so it ends without a click.
constexpr std::chrono::milliseconds kFade{60};

// The scene is left-handed (+Z forward), OpenAL right-handed (-Z forward).
void SetVector(ALuint al_source, ALenum param, const Vector3& v) {
    alSource3f(al_source, param, v.x, v.y, -v.z);
}

}  // namespace

AlAudio::~AlAudio() {
    Close();
}

bool AlAudio::Open() {
    if (context_) return true;
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
        Log::Error("Audio: no output device could be opened; the game runs without sound");
        return false;
    }
    context_ = alcCreateContext(device_, nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        Log::Error("Audio: the output device refused a context; the game runs without sound");
        if (context_) alcDestroyContext(context_);
        alcCloseDevice(device_);
        context_ = nullptr;
        device_ = nullptr;
        return false;
    }
    reported_al_error_ = false;
    reported_out_of_sources_ = false;
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    ALCint rate = 0;
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate);
    Log::Info(std::string("Audio: playing on \"") + (name ? name : "an unnamed device") + "\" at " +
              std::to_string(rate) + " Hz");
    return true;
}

void AlAudio::Close() {
    preparer_.Wait();
    if (!context_) return;
    for (auto& [key, voice] : voices_)
        if (voice.al_source) ReleaseSource(voice.al_source);
    for (const Fading& fading : fading_) ReleaseSource(fading.voice.al_source);
    voices_.clear();
    fading_.clear();
    alDeleteSources(static_cast<ALsizei>(free_sources_.size()), free_sources_.data());
    free_sources_.clear();
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.al_buffer);
    buffers_.clear();
    uploaded_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
}

void AlAudio::SetMasterVolume(float volume) {
    master_volume_ = Math::Clamp01(volume);
}

void AlAudio::Prepare(World& world) {
    const AudioMixer* mixer = world.FindService<AudioMixer>();
    if (!context_ || !mixer) return;
    // What already plays is heard in the first frame: it goes first.
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const AudioSource* source : mixer->sources())
        if (source->mainVoice()) clips.push_back(source->mainVoice()->clip);
    for (const AudioSource* source : mixer->sources()) clips.push_back(source->clip);
    preparer_.Start(std::move(clips));
}

void AlAudio::Update(World& world) {
    if (!context_) return;
    const Clock::time_point now = Clock::now();
    for (auto& [key, voice] : voices_) voice.seen = false;
    heard_.clear();

    const AudioMixer* mixer = world.FindService<AudioMixer>();
    const AudioListener* listener = mixer ? mixer->activeListener() : nullptr;
    const Vector3 ears = listener ? listener->transform()->position() : vec3::zero;
    if (mixer) {
        for (const AudioSource* source : mixer->sources()) {
            if (const AudioSource::Voice* main = source->mainVoice())
                Mirror(*source, *main, true, mixer->paused, ears, now);
            for (const AudioSource::Voice& shot : source->oneShots())
                Mirror(*source, shot, false, mixer->paused, ears, now);
        }
    }
    const double since = last_update_ ? std::chrono::duration<double>(now - *last_update_).count() : 0.0;
    last_update_ = now;
    alListenerf(AL_GAIN, limiter_.Update(heard_, master_volume_ * (mixer ? mixer->volume : 1.0f), since));
    PlaceListener(listener);
    Sweep(now);
    ReleaseUploaded();
    ReportAlError();
}

void AlAudio::ReleaseUploaded() {
    if (uploaded_.empty() || preparer_.working()) return;
    for (const auto& clip : uploaded_) clip->ReleaseSamples();
    uploaded_.clear();
}

void AlAudio::Mirror(const AudioSource& source, const AudioSource::Voice& voice, bool is_main, bool hold,
                     const Vector3& ears, Clock::time_point now) {
    Voice& mirror = voices_[VoiceKey{&source, voice.id, voice.started_frame}];
    mirror.seen = true;
    const double length = voice.clip->length();
    const bool looping = is_main && source.loop;
    if (!mirror.al_source) {
        // A voice is usually new here, but it may have been started before the device opened or
        // while every OpenAL source was taken: it joins where the engine has got to.
        mirror.al_source = AcquireSource();
        if (!mirror.al_source) return;
        mirror.clip = voice.clip;
        alSourcei(mirror.al_source, AL_BUFFER, static_cast<ALint>(BufferFor(voice.clip).al_buffer));
        alSourcef(mirror.al_source, AL_SEC_OFFSET, static_cast<float>(std::fmod(voice.time, length)));
    }
    const ALuint al = mirror.al_source;
    const bool held = hold || (is_main && source.isPaused());
    const float pitch = std::fabs(source.pitch);
    const float gain = held || source.mute ? 0.0f : std::max(0.0f, source.volume * voice.volumeScale);
    alSourcef(al, AL_GAIN, gain);
    if (gain > 0.0f) {
        MixLimiter::Voice heard;
        heard.peaks = &BufferFor(voice.clip).peaks;
        heard.frequency = voice.clip->frequency;
        heard.time = voice.time;
        heard.pitch = std::fabs(source.pitch);
        heard.gain = gain;
        heard.looping = is_main && source.loop;
        heard_.push_back(heard);
    }
    alSourcef(al, AL_PITCH, pitch);
    alSourcei(al, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    Place(al, source, ears);
    mirror.remaining =
        looping || pitch <= 0.0f ? std::numeric_limits<double>::infinity() : (length - voice.time) / pitch;

    // Only sources that are new or were held get (re)started: one that OpenAL has played to the end
    // stays quiet even while the engine's clock for it stands still at a time scale of 0.
    ALint state = AL_INITIAL;
    alGetSourcei(al, AL_SOURCE_STATE, &state);
    if (held) {
        if (!mirror.pause_at) mirror.pause_at = now + kFade;
        if (state == AL_PLAYING && now >= *mirror.pause_at) alSourcePause(al);
        return;
    }
    mirror.pause_at.reset();
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(al);
}

void AlAudio::Place(ALuint al_source, const AudioSource& source, const Vector3& ears) {
    const float blend = Math::Clamp01(source.spatialBlend);
    // Flat sounds ride along with the listener; placed ones sit between the ears and their object as
    // far as the blend says.
    alSourcei(al_source, AL_SOURCE_RELATIVE, blend > 0.0f ? AL_FALSE : AL_TRUE);
    SetVector(al_source, AL_POSITION,
              blend > 0.0f ? Math::Lerp(ears, source.transform()->position(), blend) : vec3::zero);
}

void AlAudio::PlaceListener(const AudioListener* listener) {
    const Transform* at = listener ? listener->transform() : nullptr;
    const Vector3 position = at ? at->position() : vec3::zero;
    const Vector3 forward = at ? at->forward() : vec3::forward;
    const Vector3 up = at ? at->up() : vec3::up;
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    const ALfloat orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

void AlAudio::Sweep(Clock::time_point now) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (voice.seen) {
            ++it;
            continue;
        }
        if (voice.al_source) {
            Clock::time_point release_at = now + kFade;
            if (voice.remaining < kDrainSeconds)
                release_at += std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(voice.remaining));
            else
                alSourcef(voice.al_source, AL_GAIN, 0.0f);
            fading_.push_back({std::move(voice), release_at});
        }
        it = voices_.erase(it);
    }
    std::erase_if(fading_, [&](const Fading& fading) {
        ALint state = AL_STOPPED;
        alGetSourcei(fading.voice.al_source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING && now < fading.release_at) return false;
        ReleaseSource(fading.voice.al_source);
        return true;
    });
    // A clip can only be gone once no voice holds it, so its buffer is attached to nothing.
    std::erase_if(buffers_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.al_buffer);
        return true;
    });
}

ALuint AlAudio::AcquireSource() {
    if (!free_sources_.empty()) {
        const ALuint al_source = free_sources_.back();
        free_sources_.pop_back();
        return al_source;
    }
    // The error flag is shared: report what came before, so the check below sees only this call.
    ReportAlError();
    ALuint al_source = 0;
    alGenSources(1, &al_source);
    if (alGetError() == AL_NO_ERROR) return al_source;
    if (!reported_out_of_sources_) {
        Log::Warning("Audio: OpenAL has no more sources; sounds beyond the limit stay silent");
        reported_out_of_sources_ = true;
    }
    return 0;
}

void AlAudio::ReleaseSource(ALuint al_source) {
    alSourceRewind(al_source);
    alSourcei(al_source, AL_BUFFER, 0);
    free_sources_.push_back(al_source);
}

AlAudio::Buffer& AlAudio::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        if (it->second.clip.lock() == clip) return it->second;
        // A new clip where a gone one lived.
        alDeleteBuffers(1, &it->second.al_buffer);
        buffers_.erase(it);
    }
    // 16-bit PCM is the one format every OpenAL has, and half the memory of float.
    std::vector<int16_t> pcm(clip->samples().size());
    std::ranges::transform(clip->samples(), pcm.begin(), [](float s) {
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    ALuint al_buffer = 0;
    alGenBuffers(1, &al_buffer);
    alBufferData(al_buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 clip->frequency);
    uploaded_.push_back(clip);
    return buffers_.emplace(clip.get(), Buffer{clip, al_buffer, MixLimiter::BlockPeaks(*clip)}).first->second;
}

void AlAudio::ReportAlError() {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR || reported_al_error_) return;
    Log::Error(std::string("Audio: OpenAL error: ") + alGetString(error) + " (later ones are not reported)");
    reported_al_error_ = true;
}

}  // namespace platform
