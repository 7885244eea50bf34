#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {

class AudioMixer;

// Plays clips at its object. The state lives here, in game time: a started clip runs for its length
// divided by |pitch| of game time (standing still while the time scale is 0 or the mixer is paused)
// and then stops, unless it loops; the window backend only mirrors it. Disabling the source, or
// deactivating its object, stops it.
class AudioSource : public Component {
public:
    // One sound in flight: the one Play started, or a PlayOneShot laid over it.
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
        double time = 0.0;  // seconds into the clip
        uint64_t id = 0;    // new for every start, so the backend can tell a restart from a voice going on
        uint64_t started_frame = 0;
    };

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    // Silences without stopping: time runs on and isPlaying stays true.
    bool mute = false;
    // Starts `clip` each time the source is switched on (a template sets it false for event sounds).
    bool playOnAwake = true;
    float spatialBlend = 0.0f;  // 0 plays flat, 1 fully placed at the object

    // Starts `clip` from its beginning (again, if it was playing or paused). Without a clip, or on a
    // switched-off source, it logs a warning and the source stays silent.
    void Play();
    // Ends the main voice and every one-shot.
    void Stop();
    // Holds the main voice where it is; Play starts over, UnPause goes on.
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever is playing, at volume × volumeScale; `clip` itself is untouched.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // True while the main voice runs unpaused or a one-shot is still sounding.
    bool isPlaying() const;
    bool isPaused() const { return main_ && paused_; }
    // Position in the main voice's clip, seconds; 0 when nothing was started.
    float time() const { return main_ ? static_cast<float>(main_->time) : 0.0f; }

    // For the backend: the main voice (null when stopped) and the one-shots in flight.
    const Voice* mainVoice() const { return main_ ? &*main_ : nullptr; }
    const std::vector<Voice>& oneShots() const { return one_shots_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Starts a voice on `sound`, or explains in the log why it cannot.
    std::optional<Voice> StartVoice(std::shared_ptr<const AudioClip> sound, float volume_scale,
                                    const char* call);
    // Moves a voice on by one frame; false once a non-looping voice has run out.
    bool Advance(Voice& voice, double seconds, bool looping) const;

    AudioMixer* mixer_ = nullptr;
    std::optional<Voice> main_;
    bool paused_ = false;
    std::vector<Voice> one_shots_;
    uint64_t next_voice_id_ = 1;
};

}  // namespace platform
