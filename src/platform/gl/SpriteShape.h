#pragma once
#include <string_view>

namespace platform {

// The pictures the window draws for an Image whose sprite carries no texture, chosen by the
// sprite's name. Everything is drawn by the interface shader, antialiased at any size, in the
// Image's colour, inside the Image's rectangle:
//
//   (no sprite), "rect"   the plain rectangle
//   "rounded[:R]"         rectangle with corners of radius R canvas units (default 12, at most half
//                         the short side)
//   "pill"                rounded to half the short side: capsules, toggles
//   "frame[:T]"           outline of a rounded rectangle, T units thick (default 4)
//   "circle"              the ellipse filling the rectangle: round buttons, lamps
//   "ring[:T]"            the ellipse's outline, T units thick (default 6)
//   "dial"                a gauge face: outer ring with twelve ticks, open inside
//   "needle"              a gauge needle standing on the rectangle's bottom edge, narrowing
//                         upward to a rounded tip; put the pivot at the bottom centre and turn the
//                         object about z
//   "triangle"            pointing up, its base on the bottom edge (turn it for other ways)
//   "star"                five points, touching the rectangle's top
//   "coin"                a disc with a darker inner rim
//   "glow[:R]"            a soft rectangle fading out over R units (default 16): shadows, halos
//
// Any shape takes the modifier "-gradient" (e.g. "rounded:20-gradient"): lighter at the top,
// darker at the bottom. Image fills (horizontal, vertical, radial) cut every shape the same way.
// A name outside this list draws the plain rectangle, with one warning per name.
class SpriteShape {
public:
    enum class Kind { Rect, Rounded, Pill, Frame, Circle, Ring, Dial, Needle, Triangle, Star, Coin, Glow };

    Kind kind = Kind::Rect;
    float param = 0.0f;  // radius or thickness in canvas units, as the shape reads it
    bool gradient = false;
    bool known = true;  // false for a name outside the list

    // Never fails: an unknown or malformed name gives the plain rectangle with known = false.
    static SpriteShape Parse(std::string_view name);
};

}  // namespace platform
