#pragma once
#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/ui/Rect.h"

namespace platform {

class Texture2D;

// A picture for an Image: an area of a texture. Pictures the window backend draws from its own
// atlas need only a name; pictures made at run time (a downloaded banner) carry their texture.
// Images share sprite records, so swapping a look is a pointer assignment.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;  // texture pixels; an empty rect means the whole texture
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace platform
