#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/Rect.h"

// A screenshot the game saved, loaded for checking. Coordinates are pixels from the lower-left
// corner, as the interface lays itself out.
class SavedImage {
public:
    struct Pixel {
        int r = 0, g = 0, b = 0;
    };

    // Empty (width 0) when the file cannot be read.
    static SavedImage Load(const std::string& file);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0; }
    Pixel At(int x, int y) const;
    // The pixel under a point of the 1280 x 720 reference layout on this image's scale.
    Pixel AtReference(float x, float y) const;
    float scale() const { return static_cast<float>(width_) / 1280.0f; }
    // The reference rectangle in this image's pixels, shrunk by `inset` reference units all round.
    void PixelBox(const platform::Rect& reference, float inset, int& x0, int& y0, int& x1, int& y1) const;

    // How far a pixel is from a colour: the largest channel difference, 0..255.
    static int Distance(const Pixel& p, const platform::Color& c);
    static int Distance(const Pixel& a, const Pixel& b);

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rgb_;
};
