#pragma once

namespace platform {

// One corner of an interface quad as the interface shader reads it.
struct UiVertex {
    float x, y;           // screen pixels from the lower-left corner
    float u, v;           // across the rectangle, 0..1 from its lower-left; atlas coordinates for letters
    float r, g, b, a;     // straight (not premultiplied) colour
    float shape;          // SpriteShape::Kind, kLetter for text; plus kGradient when shaded; kPicture
                          // for a texture made at run time
    float param;          // the shape's radius or thickness, in the rectangle's own units
    float fill;           // radial fill amount, 0..1
    float fill_mode;      // -1 when not filled radially, else origin + 4 when clockwise
    float width, height;  // the rectangle's size in its own units (canvas units before scaling)

    static constexpr float kLetter = 64.0f;
    static constexpr float kGradient = 128.0f;
    static constexpr float kPicture = 256.0f;
};

}  // namespace platform
