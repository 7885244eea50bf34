/*
 * Keeps a GL texture for each picture and binds it to the unit asked for. Bind uploads the pixels
 * only when the version differs from the one held, and dereferences the picture, so it must not be
 * null. Sweep erases entries whose picture is gone.
 */
#include "platform/gl/PictureTextures.h"

#include <iterator>

#include "platform/render/Texture2D.h"

namespace platform {

void PictureTextures::Bind(const std::shared_ptr<const Texture2D>& picture, GLenum unit) {
    Entry& entry = entries_[picture.get()];
    // A new picture at the address of a freed one is a different picture.
    if (entry.source.owner_before(picture) || picture.owner_before(entry.source)) entry = Entry{};
    // The unit is chosen first because glBindTexture acts on the active one.
    glActiveTexture(unit);
    if (!entry.texture) entry.texture = GlObject::Make(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture.id());
    if (entry.version == picture->version()) return;
    entry.source = picture;
    entry.version = picture->version();
    const bool rgb = picture->format() == Texture2D::Format::RGB24;
    // Rows are tightly packed: 3 RGB pixels take 9 bytes, where the default alignment of 4 would
    // step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, rgb ? GL_RGB8 : GL_RGBA8, picture->width(), picture->height(), 0,
                 rgb ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels().data());
    // GL's default minifying filter needs mipmaps, and only level 0 is uploaded.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void PictureTextures::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.source.expired() ? entries_.erase(it) : std::next(it);
}

}  // namespace platform
