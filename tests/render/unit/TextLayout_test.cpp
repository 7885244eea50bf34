// Setting text: lines, wrapping, alignment in a box, best fit, and UTF-8.
#include "platform/gl/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "FontFixture.h"

using platform::Rect;
using platform::TextAnchor;
using platform::TextLayout;

namespace {

using TextLayoutTest = FontTest;

// Lays out strings with a real font and checks the letter boxes that come back, mostly by
// comparing them with the target box or with another layout instead of with fixed glyph sizes.
// This helper builds a style for a size and an anchor, Place turns text into quads, and Extent
// reduces those to one rectangle. The line count and widest line are read from the layout object
// after Place, so they must be read before the next call. Y grows upwards throughout: an upper
// anchor puts text near box.y + box.height.
TextLayout::Style Sized(float size, TextAnchor anchor = TextAnchor::UpperLeft) {
    TextLayout::Style style;
    style.size = size;
    return TextLayout::ForAnchor(anchor, style);
}

// Union of the letter boxes, margins included, so it can be slightly larger than the visible ink.
Rect Extent(const std::vector<TextLayout::Quad>& quads) {
    // The limits start inside out so that the first quad replaces all four. With no quads they
    // stay that way and the size comes out negative, so callers pass text that draws something.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& q : quads) {
        x0 = std::min(x0, q.box.x);
        y0 = std::min(y0, q.box.y);
        x1 = std::max(x1, q.box.x + q.box.width);
        y1 = std::max(y1, q.box.y + q.box.height);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST_F(TextLayoutTest, OneQuadPerVisibleLetterOnOneLine) {
    const auto& quads = layout.Place("Go on", Sized(20.0f), Rect(0, 0, 500, 100));
    EXPECT_EQ(quads.size(), 4u) << "the space draws nothing";
    EXPECT_EQ(layout.lineCount(), 1);
    for (size_t i = 1; i < quads.size(); ++i) EXPECT_GT(quads[i].box.x, quads[i - 1].box.x);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOnlyWordsLongerThanTheBox) {
    const TextLayout::Style style = Sized(20.0f);
    const std::string text = "Next station Central";
    layout.Place(text, style, Rect(0, 0, 1000, 100));
    // The unwrapped width is measured first and the narrower box derived from it, which keeps the
    // test independent of the font's exact letter widths.
    const float whole = layout.widestLine();

    layout.Place(text, style, Rect(0, 0, whole * 0.75f, 100));
    EXPECT_EQ(layout.lineCount(), 2) << "the last word moves down whole";
    EXPECT_LE(layout.widestLine(), whole * 0.75f);

    layout.Place("Line one\nLine two\n", style, Rect(0, 0, 1000, 100));
    EXPECT_EQ(layout.lineCount(), 3) << "newlines break, a trailing one leaves an empty line";

    // Fits accepts wrapping at spaces, so the same text in the box that gave two lines above still
    // counts as fitting.
    EXPECT_TRUE(layout.Fits(text, style, Rect(0, 0, whole * 0.75f, 100)));
    EXPECT_FALSE(layout.Fits("Supercalifragilistic", style, Rect(0, 0, 60, 500)))
        << "a word broken inside does not fit";
    // Place breaks the word that Fits has just refused: it still draws text that is too wide, and
    // only the fitting test treats the break as a failure.
    layout.Place("Supercalifragilistic", style, Rect(0, 0, 60, 500));
    EXPECT_GT(layout.lineCount(), 1);
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlockInTheBox) {
    const Rect box(100, 50, 400, 200);
    const Rect left = Extent(layout.Place("Stop", Sized(30.0f, TextAnchor::UpperLeft), box));
    const Rect center = Extent(layout.Place("Stop", Sized(30.0f, TextAnchor::MiddleCenter), box));
    const Rect right = Extent(layout.Place("Stop", Sized(30.0f, TextAnchor::LowerRight), box));

    EXPECT_NEAR(left.x, box.x, 4.0f);
    EXPECT_NEAR(right.x + right.width, box.x + box.width, 4.0f);
    EXPECT_NEAR(center.center().x, box.center().x, 2.0f);
    EXPECT_NEAR(center.center().y, box.center().y, 4.0f) << "capitals sit in the middle";
    // Letter quads carry the distance field's margin, an eighth of the size, around the ink.
    const float margin = 30.0f / 8.0f;
    // The box's top is at 250, so with a margin of 3.75 the quads may reach 253.75; the next check
    // wants them above 238, which text hanging too low would miss.
    EXPECT_LE(left.y + left.height, box.y + box.height + margin);
    EXPECT_GT(left.y + left.height, box.y + box.height - 12.0f);
    // The p hangs below the baseline, so bottom alignment has to leave room for it. The quads may
    // start no lower than 45.25 and must start below 62.
    EXPECT_GE(right.y, box.y - margin - 1.0f) << "the descender stays in the box";
    EXPECT_LT(right.y, box.y + 12.0f);
}

TEST_F(TextLayoutTest, UnwrappedTextIsAnchoredAroundItsOrigin) {
    TextLayout::Style style = Sized(1.0f, TextAnchor::MiddleCenter);
    // With wrapping off, the zero-sized box acts as a point and its lack of width breaks no lines.
    // The size is 1 here, so the tolerances are fractions of the letter size.
    style.wrap = false;
    const Rect middle = Extent(layout.Place("Central", style, Rect()));
    EXPECT_NEAR(middle.center().x, 0.0f, 0.05f);
    // Only the horizontal anchor changes, so the text now ends at the origin instead of being
    // centred on it.
    style.anchor_h = TextLayout::Horizontal::Right;
    const Rect right = Extent(layout.Place("Central", style, Rect()));
    EXPECT_NEAR(right.x + right.width, 0.0f, 0.1f);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    const Rect box(0, 0, 200, 40);
    const int size = layout.BestFit("Doors closing", Sized(10.0f), box, 10, 60);
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 60);
    // Fitting at this size and failing one size up together prove it is the largest whole size,
    // given that the upper limit of 60 was not what stopped the search.
    EXPECT_TRUE(layout.Fits("Doors closing", Sized(static_cast<float>(size)), box));
    EXPECT_FALSE(layout.Fits("Doors closing", Sized(static_cast<float>(size + 1)), box));
    EXPECT_EQ(layout.BestFit("Doors closing", Sized(10.0f), Rect(0, 0, 5, 5), 12, 60), 12)
        << "nothing fits: the smallest allowed";
    // When even the largest allowed size fits with room to spare, the limit is returned.
    EXPECT_EQ(layout.BestFit("Go", Sized(10.0f), Rect(0, 0, 900, 900), 10, 40), 40);
}

TEST_F(TextLayoutTest, DecodesUtf8AndReplacesBrokenBytes) {
    // Twelve letters but fourteen bytes, since ü and ß take two each; counting bytes would give
    // too many quads.
    EXPECT_EQ(layout.Place("Bühnenstraße", Sized(20.0f), Rect(0, 0, 900, 100)).size(), 12u);
    EXPECT_EQ(layout.Place("Москва", Sized(20.0f), Rect(0, 0, 900, 100)).size(), 6u);
    // 0xC3 announces a two-byte letter that never comes. It still yields one quad, and decoding
    // must stop at the end of the string.
    EXPECT_EQ(layout.Place("a\xC3", Sized(20.0f), Rect(0, 0, 900, 100)).size(), 2u) << "a cut-off letter";
    // 0x80 can only continue a letter, so alone it becomes one replacement, and the z after it
    // must survive.
    EXPECT_EQ(layout.Place("a\x80z", Sized(20.0f), Rect(0, 0, 900, 100)).size(), 3u) << "a stray byte";
}

// Station names of the later lines: each accented letter has a glyph of its own, taller than its bare
// letter by the accent, not the box a missing letter gets.
TEST_F(TextLayoutTest, TheAccentedLettersOfStationNamesHaveTheirOwnGlyphs) {
    // A private-use code point the font is not expected to cover, fetched to learn where the atlas
    // keeps the picture for missing letters.
    const platform::FontAtlas::Glyph missing = atlas_->Get(platform::FontFace::Regular, 0x10FFFD);
    const struct {
        uint32_t accented, bare;
    } letters[] = {{0xE9, 'e'}, {0xC9, 'E'}, {0xE2, 'a'}, {0xF4, 'o'}};
    for (platform::FontFace face : {platform::FontFace::Regular, platform::FontFace::Bold})
        for (const auto& letter : letters) {
            const platform::FontAtlas::Glyph accented = atlas_->Get(face, letter.accented);
            const platform::FontAtlas::Glyph bare = atlas_->Get(face, letter.bare);
            EXPECT_GT(accented.box.height, bare.box.height) << letter.accented;
            // A letter the font lacks would share the missing glyph's place in the atlas; being
            // tall alone would not rule that out.
            EXPECT_NE(accented.uv.x, missing.uv.x) << letter.accented;
            EXPECT_NEAR(accented.advance, bare.advance, 0.02f) << letter.accented;
        }
    EXPECT_EQ(layout.Place("Champs-\u00c9lys\u00e9es", Sized(20.0f), Rect(0, 0, 900, 100)).size(), 14u);
}

// The box doubles along with the size, so wrapping and anchoring meet the same proportions and any
// difference comes from the scaling itself.
TEST_F(TextLayoutTest, SizeScalesTheWholeLayout) {
    const Rect a = Extent(layout.Place("Platform 2", Sized(20.0f), Rect(0, 0, 900, 400)));
    const Rect b = Extent(layout.Place("Platform 2", Sized(40.0f), Rect(0, 0, 1800, 800)));
    EXPECT_NEAR(b.width, 2.0f * a.width, 0.01f * a.width);
    EXPECT_NEAR(b.height, 2.0f * a.height, 0.01f * a.height);
}

}  // namespace
