#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gl/GlObject.h"

namespace platform {

// Indices for quads of four corners each (lower-left, lower-right, upper-left, upper-right): two
// triangles per quad. Shared by every pass that streams quads, grown by doubling, never per frame.
class QuadIndexBuffer {
public:
    // Binds the buffer to the vertex array currently bound; call once while setting that up.
    void Attach();
    // Makes room for `quads`; the owning vertex array must be bound.
    void Reserve(size_t quads);

private:
    GlObject buffer_;
    size_t quads_ = 0;
    std::vector<uint32_t> indices_;
};

}  // namespace platform
