#include "platform/gl/FontTexture.h"

#include "platform/gl/FontAtlas.h"

namespace platform {

void FontTexture::Sync(FontAtlas& atlas) {
    int first = 0, end = atlas.height();
    const bool fresh = !texture_;
    if (fresh) {
        texture_ = GlObject::Make(GlObject::Kind::Texture);
        glBindTexture(GL_TEXTURE_2D, texture_.id());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        atlas.TakeDirtyRows(first, end);
    } else if (atlas.TakeDirtyRows(first, end)) {
        glBindTexture(GL_TEXTURE_2D, texture_.id());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, atlas.width(), end - first, GL_RED, GL_UNSIGNED_BYTE,
                        atlas.pixels().data() + static_cast<size_t>(first) * atlas.width());
    } else {
        return;
    }
    // Far labels and small text read the smaller levels; they must follow every new letter.
    glGenerateMipmap(GL_TEXTURE_2D);
}

void FontTexture::Bind(GLenum unit) const {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
}

}  // namespace platform
