#pragma once
#include <cstdint>
#include <optional>

#include "platform/gl/AtlasMips.h"
#include "platform/gl/GlObject.h"

namespace platform {

class FontAtlas;

// The font atlas on the GPU, shared by the interface and the world labels. Sync sends only the rows
// baked since the last frame, on every mip level: the smaller levels are worked out here for just
// those rows, where a GPU mipmap pass would redo the whole 2048 × 2048 chain for each new letter.
// Rows no letter has reached are never sent, so the driver's copy of them stays unwritten.
class FontTexture {
public:
    void Sync(FontAtlas& atlas);
    void Bind(GLenum unit) const;

private:
    void Create(int size);
    // Sends rows [first, end) of one level, with the row either side: the filter reads one texel
    // past a letter, and that texel must hold what the atlas holds there.
    void Send(int level, const uint8_t* pixels, int side, int first, int end) const;

    GlObject texture_;
    std::optional<AtlasMips> mips_;
};

}  // namespace platform
