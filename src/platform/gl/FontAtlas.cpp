/*
 * Reads up to two font files and turns their glyphs into distance fields packed into one square
 * CPU texture. Load must come first: it fills the faces and bakes printable ASCII through Get,
 * which serves the cached glyph or calls Bake. Bake places the field at the shared shelf cursor,
 * copies its texels and widens the dirty band, which TakeDirtyRows hands out and clears. Metrics,
 * advances and boxes are kept in em units, so they hold at any text size.
 */
#include "platform/gl/FontAtlas.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>

#include "platform/core/Log.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#ifndef METRO_FONT_DIR
#define METRO_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace platform {

namespace {
constexpr float kBakeEm = 48.0f;  // pixels per em in the atlas
constexpr int kPadding = 6;       // texels of distance field around each glyph
constexpr int kGap = 1;           // empty texels between neighbours, so filtering never bleeds

// The face sits above bit 32 and the codepoint below, so the two never overlap: bold 'A' (65)
// gives 0x100000041.
uint64_t Key(FontFace face, uint32_t codepoint) {
    return (static_cast<uint64_t>(face) << 32) | codepoint;
}
}  // namespace

// The info keeps a pointer into bytes, so bytes must not grow, shrink or be replaced once
// stbtt_InitFont has run.
struct FontAtlas::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    float em_per_unit = 0.0f;
    float bake_scale = 0.0f;
    Metrics metrics;
};

// The texels come from calloc, so they must go back through free rather than delete[].
void FontAtlas::Free::operator()(uint8_t* p) const {
    std::free(p);
}

FontAtlas::FontAtlas() : pixels_(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(kSize) * kSize, 1))) {
    if (!pixels_) throw std::bad_alloc();
}
// Defined here because Face is incomplete in the header and unique_ptr needs the whole type to
// delete it.
FontAtlas::~FontAtlas() = default;

std::filesystem::path FontAtlas::DefaultFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("METRO_FONT_DIR"); dir && *dir) return dir;
    return METRO_FONT_DIR;
}

bool FontAtlas::Load(const std::filesystem::path& folder) {
    const char* files[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    for (int i = 0; i < 2; ++i) {
        const std::filesystem::path path = folder / files[i];
        std::ifstream in(path, std::ios::binary);
        auto face = std::make_unique<Face>();
        face->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Read by growing, the buffer would keep up to twice the file for the rest of the run.
        face->bytes.shrink_to_fit();
        if (face->bytes.empty() || !stbtt_InitFont(&face->info, face->bytes.data(), 0)) {
            Log::Error("Font " + path.string() + " cannot be read; text falls back to the other weight");
            continue;
        }
        face->em_per_unit = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
        face->bake_scale = stbtt_ScaleForMappingEmToPixels(&face->info, kBakeEm);
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
        face->metrics = {ascent * face->em_per_unit, descent * face->em_per_unit, gap * face->em_per_unit};
        faces_[i] = std::move(face);
    }
    if (!loaded()) return false;
    for (FontFace face : {FontFace::Regular, FontFace::Bold})
        for (uint32_t c = 32; c < 127; ++c) Get(face, c);
    return true;
}

bool FontAtlas::loaded() const {
    return faces_[0] || faces_[1];
}

// Null only when neither face was loaded.
FontAtlas::Face* FontAtlas::FaceFor(FontFace face) const {
    const int wanted = face == FontFace::Bold ? 1 : 0;
    return faces_[wanted] ? faces_[wanted].get() : faces_[1 - wanted].get();
}

const FontAtlas::Metrics& FontAtlas::metrics(FontFace face) const {
    const Face* f = FaceFor(face);
    return f ? f->metrics : fallback_metrics_;
}

// Blank and empty results are cached too, so a codepoint is tried once per face. References stay
// valid as the map grows, since unordered_map does not move its elements.
const FontAtlas::Glyph& FontAtlas::Get(FontFace face, uint32_t codepoint) {
    const uint64_t key = Key(face, codepoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Face* f = FaceFor(face);
    return glyphs_.emplace(key, f ? Bake(*f, codepoint) : Glyph{}).first->second;
}

float FontAtlas::Kerning(FontFace face, uint32_t left, uint32_t right) const {
    const Face* f = FaceFor(face);
    if (!f) return 0.0f;
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&f->info, static_cast<int>(left), static_cast<int>(right))) *
           f->em_per_unit;
}

FontAtlas::Glyph FontAtlas::Bake(Face& face, uint32_t codepoint) {
    Glyph glyph;
    const int index = stbtt_FindGlyphIndex(&face.info, static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face.info, index, &advance, &bearing);
    glyph.advance = advance * face.em_per_unit;

    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The field falls by 128 / 6, about 21.3, per texel outwards: 3 texels out reads 64, 6 texels
    // out reads 0.
    unsigned char* sdf = stbtt_GetGlyphSDF(&face.info, face.bake_scale, index, kPadding, kEdge,
                                           static_cast<float>(kEdge) / kPadding, &w, &h, &xoff, &yoff);
    if (!sdf) return glyph;  // a blank: space and the like
    // With the cursor at 2000, a glyph 50 wide needs 2051 texels and opens a new shelf; below a
    // shelf 60 high that starts 61 rows further down.
    if (shelf_x_ + w + kGap > kSize) {
        shelf_x_ = 0;
        shelf_y_ += shelf_height_ + kGap;
        shelf_height_ = 0;
    }
    // The glyph keeps its advance but has no box, so the text after it still lines up.
    if (shelf_y_ + h > kSize) {
        // Process-wide: the window's atlas, drawn on the app's thread only.
        static bool warned = false;
        if (!warned) Log::Error("Font atlas is full; further letters are left out");
        warned = true;
        stbtt_FreeSDF(sdf, nullptr);
        return glyph;
    }
    for (int row = 0; row < h; ++row)
        std::copy_n(sdf + row * w, w, pixels_.get() + (shelf_y_ + row) * kSize + shelf_x_);
    stbtt_FreeSDF(sdf, nullptr);

    // The band is one span covering every change: rows 0 to 40 and 61 to 100 become 0 to 100.
    if (dirty_end_ <= dirty_first_) {
        dirty_first_ = shelf_y_;
        dirty_end_ = shelf_y_ + h;
    } else {
        dirty_first_ = std::min(dirty_first_, shelf_y_);
        dirty_end_ = std::max(dirty_end_, shelf_y_ + h);
    }
    const float size = static_cast<float>(kSize);
    // yoff counts down from the baseline to the top row, so the sign flips: yoff -41 and h 47 put
    // the bottom at -6 / 48 = -0.125 em. The box includes the padding.
    glyph.box = Rect(xoff / kBakeEm, -(yoff + h) / kBakeEm, w / kBakeEm, h / kBakeEm);
    // Must read the cursor before it moves on below.
    glyph.uv = Rect(shelf_x_ / size, shelf_y_ / size, w / size, h / size);
    shelf_x_ += w + kGap;
    shelf_height_ = std::max(shelf_height_, h);
    return glyph;
}

// Leaves both outputs untouched when it returns false.
bool FontAtlas::TakeDirtyRows(int& first, int& end) {
    if (dirty_end_ <= dirty_first_) return false;
    first = dirty_first_;
    end = dirty_end_;
    dirty_first_ = dirty_end_ = 0;
    return true;
}

}  // namespace platform
