#pragma once

namespace platform {

class World;

// Where the window app sends the world's sound. The game never talks to it: after each frame's
// render step the app hands it the world, and it mirrors the AudioMixer's sources, listener, master
// volume and pause into voices of its own (an OpenAL device on the desktop). Without one the game
// runs silent, exactly as headless.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Starts making, off the main thread, the sounds the world's sources hold, so the first frames
    // do not wait for them. Called once the first scene is loaded, before the window opens.
    virtual void Prepare(World& world) = 0;
    // Follows the world's sources: starts, stops, restarts (a new voice id), time, volume, pitch,
    // position. Called once per frame on the main thread.
    virtual void Mirror(World& world) = 0;
    // --mute: everything keeps running and nothing is heard.
    virtual void SetMuted(bool muted) = 0;
    // The window went to the background or came back.
    virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace platform
