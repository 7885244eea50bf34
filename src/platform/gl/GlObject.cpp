/*
 * Makes OpenGL names and deletes them again, choosing the GL call by the kind stored beside the
 * name. Id 0 stands for empty: Reset leaves such an object alone, so a moved-from object is
 * destroyed without a GL call. Any other destruction calls GL and needs the context current.
 */
#include "platform/gl/GlObject.h"

namespace platform {

GlObject GlObject::Make(Kind kind) {
    GLuint id = 0;
    switch (kind) {
        case Kind::Buffer:
            glGenBuffers(1, &id);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &id);
            break;
        case Kind::Texture:
            glGenTextures(1, &id);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &id);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &id);
            break;
        case Kind::Program:
            id = glCreateProgram();
            break;
    }
    return {kind, id};
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    if (this != &other) {
        // The old name has to go while kind_ still describes it: holding texture 5 and taking
        // buffer 7, this calls glDeleteTextures on 5 first.
        Reset();
        kind_ = other.kind_;
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void GlObject::Reset() {
    if (id_ == 0) return;
    switch (kind_) {
        case Kind::Buffer:
            glDeleteBuffers(1, &id_);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &id_);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &id_);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &id_);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &id_);
            break;
        case Kind::Program:
            glDeleteProgram(id_);
            break;
    }
    id_ = 0;
}

}  // namespace platform
