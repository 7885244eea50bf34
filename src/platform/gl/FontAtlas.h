#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gl/FontFace.h"
#include "platform/ui/Rect.h"

namespace platform {

// Glyphs of DejaVu Sans (regular and bold) as signed distance fields in one 8-bit texture, so one
// bake reads sharp at any size: 14 px labels at 1280 x 720, twice that at 2560 x 1440, station names
// metres high on a wall. Glyphs are baked on first use (the printable ASCII set up front), so any
// text the game shows, accents and Cyrillic included, finds its letters. No GL here: the window side
// uploads the rows that changed.
class FontAtlas {
public:
    // Texel value on a glyph's outline; a texel further out by the bake padding reads 0.
    static constexpr int kEdge = 128;

    struct Glyph {
        float advance = 0.0f;  // em units
        Rect box;              // em units from the pen on the baseline, y up; empty for blanks
        Rect uv;               // texture coordinates, v down the texture
    };
    struct Metrics {
        float ascent = 0.8f;  // em units above the baseline
        float descent = -0.2f;
        float line_gap = 0.0f;
        float lineHeight() const { return ascent - descent + line_gap; }
    };

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Reads DejaVuSans.ttf and DejaVuSans-Bold.ttf from the folder. A face that cannot be read is
    // logged and stands in for by the other; false when neither could be read.
    bool Load(const std::filesystem::path& folder);
    bool loaded() const;
    // The font folder: METRO_FONT_DIR when set, else the system's DejaVu folder.
    static std::filesystem::path DefaultFolder();

    // Bakes on first use; a letter the font lacks shows as its missing-glyph box.
    const Glyph& Get(FontFace face, uint32_t codepoint);
    float Kerning(FontFace face, uint32_t left, uint32_t right) const;  // em units
    const Metrics& metrics(FontFace face) const;

    int width() const { return kSize; }
    int height() const { return kSize; }
    // width × height texels; rows no letter has reached read 0.
    const uint8_t* pixels() const { return pixels_.get(); }
    // The band of rows changed since the last call; false when nothing changed.
    bool TakeDirtyRows(int& first, int& end);

private:
    static constexpr int kSize = 2048;
    struct Face;

    Face* FaceFor(FontFace face) const;
    Glyph Bake(Face& face, uint32_t codepoint);

    std::unique_ptr<Face> faces_[2];
    std::unordered_map<uint64_t, Glyph> glyphs_;
    struct Free {
        void operator()(uint8_t* p) const;
    };
    // Asked for zeroed, so the pages of rows no letter has reached are never touched.
    std::unique_ptr<uint8_t[], Free> pixels_;
    // Shelf packing: glyphs fill a row left to right, the next row starts below the tallest.
    int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
    int dirty_first_ = 0, dirty_end_ = 0;
    Metrics fallback_metrics_;
};

}  // namespace platform
