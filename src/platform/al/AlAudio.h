#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <chrono>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipPreparer.h"
#include "platform/audio/MixLimiter.h"
#include "platform/math/Math.h"

namespace platform {

class AudioListener;
class World;

// The window app's speakers. The engine keeps every sound's state (which clip plays, how far, how
// loud) in its AudioSources; each frame this mirrors the world's AudioMixer into OpenAL: one OpenAL
// source per engine voice, one buffer per clip, uploaded on first use. Like the engine's own
// sources, playback runs on while the time scale is 0 (the pause menu's clicks must be heard); the
// listener's pause holds everything where it is.
//
// Everything goes through a limiter (MixLimiter) on the listener's gain, so the mix never peaks
// past -1.5 dBFS however many loud sounds play at once.
//
// Without an audio device Open logs one error and every other call does nothing: the game runs silent.
class AlAudio {
public:
    AlAudio() = default;
    ~AlAudio();
    AlAudio(const AlAudio&) = delete;
    AlAudio& operator=(const AlAudio&) = delete;

    // Opens the system's default output; false, with one error line, when there is none.
    bool Open();
    // Starts making the clips of `world`'s sources on a worker thread; nothing without a device.
    void Prepare(World& world);
    // Brings the output in line with `world`'s sources and active listener. Once per frame, after
    // the frame has run.
    void Update(World& world);
    // Stops every sound and lets the device go; Open may follow again.
    void Close();
    // Gain over everything the game plays, clamped to 0..1 (0 for the app's --mute). Survives Close.
    void SetMasterVolume(float volume);

    bool isOpen() const { return context_ != nullptr; }

private:
    using Clock = std::chrono::steady_clock;

    // One engine voice. Sources are only compared, never read through: the start frame tells a new
    // source at the address of a destroyed one from its predecessor.
    struct VoiceKey {
        const AudioSource* source;
        uint64_t id;
        uint64_t started_frame;
        auto operator<=>(const VoiceKey&) const = default;
    };
    struct Voice {
        ALuint al_source = 0;
        std::shared_ptr<const AudioClip> clip;  // keeps the clip, and so its buffer, alive while heard
        // Seconds of sound left at the last update; a voice the engine drops with little left has
        // run out and may finish its faded tail on its own.
        double remaining = 0.0;
        // A voice being held is faded to silence first and paused once the fade is through.
        std::optional<Clock::time_point> pause_at;
        bool seen = false;
    };
    // A voice the engine let go of: silenced and released a moment later, or, if it ran out, left to
    // finish its last milliseconds.
    struct Fading {
        Voice voice;
        Clock::time_point release_at;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint al_buffer = 0;
        // What the limiter knows of the clip.
        std::vector<float> peaks;
    };

    // Starts or updates the OpenAL side of one engine voice; `hold` is the listener's pause.
    void Mirror(const AudioSource& source, const AudioSource::Voice& voice, bool is_main, bool hold,
                const Vector3& ears, Clock::time_point now);
    static void Place(ALuint al_source, const AudioSource& source, const Vector3& ears);
    static void PlaceListener(const AudioListener* listener);
    // Lets go of voices the engine no longer has, and of buffers whose clip is gone.
    void Sweep(Clock::time_point now);
    // An OpenAL source from the pool, or 0 when OpenAL has none to give.
    ALuint AcquireSource();
    // Back to the pool, stopped, rewound and without a buffer.
    void ReleaseSource(ALuint al_source);
    Buffer& BufferFor(const std::shared_ptr<const AudioClip>& clip);
    // OpenAL holds the uploaded clips' samples as 16-bit PCM: the float originals can go.
    void ReleaseUploaded();
    // Logs the first OpenAL error of the session; later ones would repeat it every frame.
    void ReportAlError();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    float master_volume_ = 1.0f;
    std::map<VoiceKey, Voice> voices_;
    std::vector<Fading> fading_;
    std::vector<ALuint> free_sources_;
    std::map<const AudioClip*, Buffer> buffers_;
    // Every voice heard this update, for the limiter; refilled by each Update.
    std::vector<MixLimiter::Voice> heard_;
    MixLimiter limiter_;
    ClipPreparer preparer_;
    // Clips whose samples OpenAL has a copy of, to be let go once the preparer no longer reads any.
    std::vector<std::shared_ptr<const AudioClip>> uploaded_;
    std::optional<Clock::time_point> last_update_;
    bool reported_al_error_ = false;
    bool reported_out_of_sources_ = false;
};

}  // namespace platform
