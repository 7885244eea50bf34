#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/gl/GlObject.h"

namespace platform {

class Texture2D;

// GPU copies of the pictures made at run time (Texture2D), uploaded on first use and again whenever
// the picture's version changes; copies of pictures nobody holds any more are freed.
class PictureTextures {
public:
    // Binds the copy of `picture` to `unit`, uploading it first if needed.
    void Bind(const std::shared_ptr<const Texture2D>& picture, GLenum unit);
    // Frees the copies of pictures that are gone. Call once a frame.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Texture2D> source;
        GlObject texture;
        uint64_t version = 0;
    };
    std::unordered_map<const Texture2D*, Entry> entries_;
};

}  // namespace platform
