/*
 * Draws into renderbuffers of a chosen size instead of the window. Create has to succeed before
 * Bind or BlitTo is of use, and it leaves framebuffer 0 bound. The size is stored only on success,
 * and BlitTo takes its source rectangle from it.
 */
#include "platform/gl/OffscreenTarget.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {

bool OffscreenTarget::Create(int width, int height) {
    // Assigning over the members deletes the objects of an earlier Create, so it can be called
    // again for another size.
    framebuffer_ = GlObject::Make(GlObject::Kind::Framebuffer);
    color_ = GlObject::Make(GlObject::Kind::Renderbuffer);
    depth_ = GlObject::Make(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, color_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
    // The check comes after both attachments have storage, since a framebuffer without them is
    // incomplete.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Cannot make an off-screen frame of " + std::to_string(width) + "x" +
                   std::to_string(height));
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void OffscreenTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
}

void OffscreenTarget::BlitTo(GLint framebuffer, int width, int height) const {
    const auto target = static_cast<GLuint>(framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Only colour is copied: GL refuses linear filtering when a blit includes depth.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // GL_FRAMEBUFFER sets the read and draw bindings together, so later reads come from the target
    // too.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace platform
