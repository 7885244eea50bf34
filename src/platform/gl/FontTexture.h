#pragma once
#include "platform/gl/GlObject.h"

namespace platform {

class FontAtlas;

// The font atlas on the GPU, shared by the interface and the world labels. Sync sends only the rows
// baked since the last frame.
class FontTexture {
public:
    void Sync(FontAtlas& atlas);
    void Bind(GLenum unit) const;

private:
    GlObject texture_;
};

}  // namespace platform
