#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A picture made at run time (a downloaded banner): pixels in memory, rows from the top, drawn by the
// window backend, which uploads it again whenever `version` changes. Pure data, like meshes.
class Texture2D {
public:
    enum class Format { RGB24, RGBA32 };

    // Pictures larger than this either way are refused: a banner needs nothing near it, and a hostile
    // file must not make us allocate gigabytes.
    static constexpr int kMaxSide = 2048;

    // A blank (black) texture; LoadImage replaces size and pixels.
    Texture2D(int width, int height, Format format);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int channels() const { return format_ == Format::RGB24 ? 3 : 4; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    uint64_t version() const { return version_; }

    // Decodes a PNG, JPEG, BMP or GIF file into this texture's format; the texture takes the picture's
    // size. On a broken, unknown or oversized file it keeps what it held and returns false (an error
    // line says why).
    bool LoadImage(std::span<const uint8_t> file);

    // Replaces the pixels with ones drawn in memory (a menu thumbnail), rows from the top. They must
    // number width × height × channels bytes; otherwise nothing changes and it returns false.
    bool SetPixels(std::vector<uint8_t> pixels);

private:
    int width_;
    int height_;
    Format format_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace platform
