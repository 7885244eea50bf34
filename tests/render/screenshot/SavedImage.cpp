/*
 * Decodes a PNG into RGB bytes kept top row first, flips rows on lookup so callers count y from
 * the bottom, and maps 1280-wide reference units to pixels by width alone.
 */
#include "SavedImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

SavedImage SavedImage::Load(const std::string& file) {
    SavedImage shot;
    int channels = 0;
    // The last argument makes stb deliver three bytes a pixel whatever the file holds, which the
    // size below relies on.
    unsigned char* data = stbi_load(file.c_str(), &shot.width_, &shot.height_, &channels, 3);
    if (!data) return SavedImage{};
    shot.rgb_.assign(data, data + static_cast<size_t>(shot.width_) * shot.height_ * 3);
    stbi_image_free(data);
    return shot;
}

SavedImage::Pixel SavedImage::At(int x, int y) const {
    // Points outside land on the nearest edge pixel; the image must not be empty, as std::clamp
    // needs its upper bound at least 0.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // The file's rows run top to bottom.
    const size_t i = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 3;
    return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

SavedImage::Pixel SavedImage::AtReference(float x, float y) const {
    return At(static_cast<int>(std::floor(x * scale())), static_cast<int>(std::floor(y * scale())));
}

// Rounds inwards, with x1 and y1 exclusive: at scale 1.5, x 15 and width 30 give 22.5 to 67.5, so
// columns 23 to 66.
void SavedImage::PixelBox(const platform::Rect& r, float inset, int& x0, int& y0, int& x1, int& y1) const {
    x0 = static_cast<int>(std::ceil((r.x + inset) * scale()));
    y0 = static_cast<int>(std::ceil((r.y + inset) * scale()));
    x1 = static_cast<int>(std::floor((r.x + r.width - inset) * scale()));
    y1 = static_cast<int>(std::floor((r.y + r.height - inset) * scale()));
}

// Alpha is ignored; 0.5 becomes 128, so a channel of 120 is 8 away.
int SavedImage::Distance(const Pixel& p, const platform::Color& c) {
    const auto channel = [](int v, float f) {
        return std::abs(v - static_cast<int>(std::lround(f * 255.0f)));
    };
    return std::max({channel(p.r, c.r), channel(p.g, c.g), channel(p.b, c.b)});
}

int SavedImage::Distance(const Pixel& a, const Pixel& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}
