#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <map>

#include "platform/math/Math.h"

namespace platform {

class World;

// Turns SDL's device events into the world's InputState (keys, mouse, fingers, gamepads) and its
// EventSystem (mouse and finger presses on widgets), in the frame's input phase. Positions become
// drawable pixels from the lower-left corner, the unit of Screen and of every widget. Pads are
// opened as they are plugged in and closed as they go; the game sees one pad, connected while any is.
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
    Vector2 Pixels(float window_x, float window_y) const;
    int FingerNumber(SDL_FingerID finger, bool pressing);
    void HandlePad(World& world, const SDL_Event& event);

    Vector2 scale_{1.0f};
    float drawable_height_ = 0.0f;
    float drawable_width_ = 0.0f;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids to small, reused pointer numbers
    bool mouse_pressed_ = false;
};

}  // namespace platform
