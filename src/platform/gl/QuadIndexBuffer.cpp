/*
 * Keeps one element buffer filled with a repeating six-index pattern; Attach makes the buffer that
 * Reserve fills, so it has to run first.
 */
#include "platform/gl/QuadIndexBuffer.h"

#include <algorithm>

namespace platform {

void QuadIndexBuffer::Attach() {
    if (!buffer_) buffer_ = GlObject::Make(GlObject::Kind::Buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer_.id());
}

void QuadIndexBuffer::Reserve(size_t quads) {
    if (quads <= quads_) return;
    // With room for 100 quads, a request for 101 makes room for 200.
    quads_ = std::max(quads, 2 * quads_);
    indices_.resize(quads_ * 6);
    for (size_t q = 0; q < quads_; ++q) {
        const auto base = static_cast<uint32_t>(4 * q);
        // Quad 1 starts at corner 4 and gives 4, 5, 6, 6, 5, 7.
        const uint32_t pattern[6] = {base, base + 1, base + 2, base + 2, base + 1, base + 3};
        std::copy(pattern, pattern + 6, indices_.begin() + static_cast<std::ptrdiff_t>(6 * q));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                 indices_.data(), GL_STATIC_DRAW);
}

}  // namespace platform
