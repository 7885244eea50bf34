#pragma once
#include "platform/gl/GlObject.h"

namespace platform {

// A framebuffer of its own (colour and depth), for frames that are read back rather than shown:
// a screenshot is then the same at any size, also larger than the display or with the window hidden.
class OffscreenTarget {
public:
    // False, after an error line, when the driver refuses the size.
    bool Create(int width, int height);
    // Binds it for drawing and reading.
    void Bind() const;
    // Stretches its colour over `width` x `height` of another framebuffer, filtered, and leaves that
    // one bound.
    void BlitTo(GLint framebuffer, int width, int height) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GlObject framebuffer_, color_, depth_;
    int width_ = 0, height_ = 0;
};

}  // namespace platform
