#pragma once
#include "platform/core/Component.h"

namespace platform {

class AudioMixer;

// The ears of the scene at its object (each camera carries one; the game keeps exactly one switched
// on). The statics are the current world's master gain and pause, kept in its AudioMixer.
class AudioListener : public Component {
public:
    static float volume();
    // Clamped to 0..1.
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool pause);

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioMixer* mixer_ = nullptr;
};

}  // namespace platform
