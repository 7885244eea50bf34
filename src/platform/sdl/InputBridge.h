#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <map>

#include "platform/input/DeviceInput.h"

namespace platform {

class World;

// Turns SDL's device events into the world's input through DeviceInput (keys, mouse, fingers) and
// feeds gamepads to its InputState, in the frame's input phase. Pads are opened as they are plugged
// in and closed as they go; the game sees one pad, connected while any is.
class InputBridge {
public:
    InputBridge();
    ~InputBridge();
    InputBridge(const InputBridge&) = delete;
    InputBridge& operator=(const InputBridge&) = delete;

    // Starts the frame's input; the sizes map event coordinates (window units) to drawable pixels.
    void BeginFrame(World& world, int window_width, int window_height, int drawable_width,
                    int drawable_height);
    void Handle(World& world, const SDL_Event& event);

private:
    void HandlePad(World& world, const SDL_Event& event);

    DeviceInput device_;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace platform
