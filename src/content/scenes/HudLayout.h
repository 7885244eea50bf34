#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {
class Canvas;
class Transform;
}  // namespace platform

// Places the driving interface for the shape of the window, so that no two controls or displays
// overlap and none is cut off, from a wide strip of a window to a phone held upright. It sits on the
// driving scene's canvas and arranges again whenever the screen changes size.
//
// A wide canvas keeps the levers at its sides and the dials and buttons in one row along the
// bottom; the levers grow down beside that row when there is room, or stop above it when there is
// not. An upright canvas (narrower than it is high) puts everything a thumb works into its lower
// part: the levers in the bottom corners, the four buttons in one row between them and the dials
// above the buttons; the top row splits in two.
class HudLayout : public platform::Component {
public:
    // The canvas size it arranges for, in canvas units of the current screen.
    static platform::Vector2 CanvasSize(const platform::Canvas& canvas);

    // Puts every widget in place for a canvas of this size (canvas units).
    void Arrange(platform::Vector2 canvas);

    void Update() override;

private:
    platform::Vector2 arranged_for_{0.0f};
};
