#pragma once
#include <cstdint>
#include <map>

#include "platform/input/KeyCode.h"
#include "platform/math/Math.h"

namespace platform {

class World;

// The window backends' device events in the engine's terms, one place for both (SDL on the desktop,
// the page's events in the browser): keys, mouse and fingers into the world's InputState, presses
// and drags into its EventSystem. Positions arrive in window units with y down (the mouse, a page's
// CSS pixels) and become drawable pixels from the lower-left corner, the unit of Screen and of every
// widget. Fingers get small numbers, reused once lifted; a mouse or finger drag that no widget took
// looks round (the free cabin view).
class DeviceInput {
public:
    // Starts the frame's input; the sizes map window units to drawable pixels.
    void BeginFrame(World& world, int window_width, int window_height, int drawable_width,
                    int drawable_height);

    void Key(World& world, KeyCode key, bool down);
    // Movement (dx, dy) is given apart from the position: a captured pointer moves in place.
    void MouseMove(World& world, float x, float y, float dx, float dy);
    // 0 left, 1 right, 2 middle; other buttons are ignored.
    void MouseButton(World& world, int button, bool down, float x, float y);

    enum class FingerPhase { Down, Move, Up };
    // A finger by the device's own id, at drawable pixels from the lower-left corner (see Pixels);
    // a move or lift of an unknown finger is dropped.
    void Finger(World& world, int64_t id, FingerPhase phase, Vector2 at);
    // Focus lost: everything held is let go.
    void ReleaseAll(World& world);

    // Window units to drawable pixels from the lower-left corner.
    Vector2 Pixels(float x, float y) const;
    float drawableWidth() const { return drawable_width_; }
    float drawableHeight() const { return drawable_height_; }

private:
    struct FingerState {
        int number = 0;
        Vector2 at{0.0f};
    };
    int NewFingerNumber() const;

    Vector2 scale_{1.0f};
    float drawable_width_ = 0.0f;
    float drawable_height_ = 0.0f;
    std::map<int64_t, FingerState> fingers_;
    bool mouse_pressed_ = false;
};

}  // namespace platform
