#pragma once
#include "platform/gl/GlApi.h"

namespace platform {

// Owns one OpenGL object name and deletes it with the object kind's own call. Move-only, so a GPU
// copy has exactly one owner and is freed when its cache entry or pass goes.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    GlObject(Kind kind, GLuint id) : kind_(kind), id_(id) {}
    // A fresh name of the kind.
    static GlObject Make(Kind kind);
    ~GlObject() { Reset(); }
    GlObject(GlObject&& other) noexcept : kind_(other.kind_), id_(other.id_) { other.id_ = 0; }
    GlObject& operator=(GlObject&& other) noexcept;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset();

private:
    Kind kind_ = Kind::Buffer;
    GLuint id_ = 0;
};

}  // namespace platform
