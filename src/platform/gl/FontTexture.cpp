/*
 * Mirrors the glyph atlas into a GL texture with a full mip chain. Sync creates storage on first
 * use, takes the atlas's dirty band, sends it at full size, then has the CPU mips recomputed for
 * that band and sends each level's changed rows. Taking the band clears it, so a second reader
 * would find nothing, and a glyph baked after Sync waits for the next call.
 */
#include "platform/gl/FontTexture.h"

#include <algorithm>

#include "platform/gl/FontAtlas.h"

namespace platform {

void FontTexture::Create(int size) {
    texture_ = GlObject::Make(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    // A mipmapping minification filter needs every level down to 1 × 1 to exist, or the texture is
    // incomplete.
    for (int level = 0; (size >> level) >= 1; ++level)
        glTexImage2D(GL_TEXTURE_2D, level, GL_R8, size >> level, size >> level, 0, GL_RED, GL_UNSIGNED_BYTE,
                     nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    mips_.emplace(size);
}

void FontTexture::Sync(FontAtlas& atlas) {
    if (!texture_) Create(atlas.width());
    int first = 0, end = 0;
    if (!atlas.TakeDirtyRows(first, end)) return;
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    // Rows are tightly packed; the default alignment of 4 would misread the levels 2 and 1 texels
    // wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Send(0, atlas.pixels(), atlas.width(), first, end);
    // Far labels and small text read the smaller levels; they must follow every new letter.
    const std::vector<AtlasMips::Rows> changed = mips_->Update(atlas.pixels(), first, end);
    for (int level = 1; level <= mips_->levels(); ++level) {
        const AtlasMips::Rows& rows = changed[static_cast<size_t>(level - 1)];
        Send(level, mips_->level(level), mips_->side(level), rows.first, rows.end);
    }
}

void FontTexture::Send(int level, const uint8_t* pixels, int side, int first, int end) const {
    if (end <= first) return;
    // Rows [10, 20) go out as [9, 21), clamped to the level's edges.
    first = std::max(first - 1, 0);
    end = std::min(end + 1, side);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, side, end - first, GL_RED, GL_UNSIGNED_BYTE,
                    pixels + static_cast<size_t>(first) * side);
}

void FontTexture::Bind(GLenum unit) const {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
}

}  // namespace platform
