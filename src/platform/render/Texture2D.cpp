/*
 * Decodes pictures held in memory with stb_image, whose implementation is compiled in here, and
 * keeps them as tightly packed bytes. Both ways of replacing the pixels check their input before
 * touching a member, so a refused call leaves picture and version as they were. Each success
 * raises the version, which is how a holder of an uploaded copy can tell it is stale.
 */
#include "platform/render/Texture2D.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"

// Kept static so another part of the program may carry its own copy of the decoder.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace platform {

Texture2D::Texture2D(int width, int height, Format format)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), format_(format) {
    // Widened to size_t before multiplying, so large sides don't overflow int; zeroed RGBA32
    // pixels are also fully transparent.
    pixels_.assign(static_cast<size_t>(width_) * height_ * channels(), 0);
}

bool Texture2D::SetPixels(std::vector<uint8_t> pixels) {
    // Size and format stay fixed here: a 4×2 RGB24 texture takes exactly 4 * 2 * 3 = 24 bytes.
    if (pixels.size() != pixels_.size()) return false;
    pixels_ = std::move(pixels);
    ++version_;
    return true;
}

bool Texture2D::LoadImage(std::span<const uint8_t> file) {
    // stb_image takes the length as an int, so the cast below needs this upper bound.
    if (file.empty() || file.size() > static_cast<size_t>(INT32_MAX)) {
        Log::Error("LoadImage: no picture in an empty download");
        return false;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(file.data());
    const int length = static_cast<int>(file.size());
    int w = 0, h = 0, n = 0;
    // Ask the header first: the size decides whether decoding is allowed at all.
    if (!stbi_info_from_memory(data, length, &w, &h, &n)) {
        Log::Error(std::string("LoadImage: not a picture (") + stbi_failure_reason() + ")");
        return false;
    }
    if (w > kMaxSide || h > kMaxSide) {
        Log::Error("LoadImage: picture of " + std::to_string(w) + "x" + std::to_string(h) +
                   " refused (at most " + std::to_string(kMaxSide) + " a side)");
        return false;
    }
    // Passing channels() makes the decoder convert to this texture's format; n still reports the
    // file's own count.
    stbi_uc* decoded = stbi_load_from_memory(data, length, &w, &h, &n, channels());
    if (!decoded) {
        Log::Error(std::string("LoadImage: broken picture (") + stbi_failure_reason() + ")");
        return false;
    }
    width_ = w;
    height_ = h;
    pixels_.assign(decoded, decoded + static_cast<size_t>(w) * h * channels());
    stbi_image_free(decoded);
    ++version_;
    return true;
}

}  // namespace platform
