#pragma once
#include <vector>

namespace platform {

class World;
class AudioSource;
class AudioListener;

// The sound side of one world: the master gain and pause behind AudioListener's statics, and the
// sources and listeners that are enabled on active objects. The window backend mirrors every listed
// source into a voice of its own each frame (following its play and voice ids, time, volume and
// pitch); game code never talks to the backend. Headless runs keep the same lists and no sound.
class AudioMixer {
public:
    explicit AudioMixer(World&) {}

    float volume = 1.0f;
    // Holds every source where it is: headless playback stops advancing, the backend pauses output.
    bool paused = false;

    const std::vector<AudioSource*>& sources() const { return sources_; }
    const std::vector<AudioListener*>& listeners() const { return listeners_; }
    // The ears of the scene: the first listener switched on, or null.
    AudioListener* activeListener() const { return listeners_.empty() ? nullptr : listeners_.front(); }

private:
    friend class AudioSource;
    friend class AudioListener;
    void Add(AudioSource* source) { sources_.push_back(source); }
    void Remove(AudioSource* source) { std::erase(sources_, source); }
    void Add(AudioListener* listener) { listeners_.push_back(listener); }
    void Remove(AudioListener* listener) { std::erase(listeners_, listener); }

    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
};

}  // namespace platform
