// How sprite names choose the interface's procedural pictures.
#include "platform/gl/SpriteShape.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using platform::SpriteShape;
using Kind = SpriteShape::Kind;

namespace {

// Runs a table of sprite names through SpriteShape::Parse and compares the whole result with the
// expected row. A name is a shape word, then optionally a colon and a number, then optionally a
// gradient suffix. Each row becomes its own test, named from its position and its sprite name, so
// a failure points at one entry. Parsing never reports failure by other means than the known flag:
// a rejected name still gives a drawable rectangle.
struct NameCase {
    const char* name;
    Kind kind;
    // Without a number in the name this is the shape's default, such as 12 for rounded, 4 for
    // frame and 16 for glow; shapes that take no size expect 0.
    float param;
    bool gradient;
    // Kind alone cannot tell a requested rectangle from the fallback, since both are Rect, so
    // callers need this flag to notice a bad name.
    bool known;
};

class SpriteShapeParse : public ::testing::TestWithParam<NameCase> {};

TEST_P(SpriteShapeParse, ReadsShapeParameterAndModifier) {
    const NameCase& c = GetParam();
    const SpriteShape shape = SpriteShape::Parse(c.name);
    EXPECT_EQ(shape.kind, c.kind) << c.name;
    EXPECT_FLOAT_EQ(shape.param, c.param) << c.name;
    EXPECT_EQ(shape.gradient, c.gradient) << c.name;
    EXPECT_EQ(shape.known, c.known) << c.name;
}

// Taking "rounded:2.5-gradient" apart gives the kind Rounded, the parameter 2.5 and the gradient
// flag. Matching is case-sensitive, so "Circle" is unknown. The suffix is read even when the word
// before it is not recognised, as "banner-gradient" shows, but a suffix with no word before it
// sets nothing.
INSTANTIATE_TEST_SUITE_P(Names, SpriteShapeParse,
                         ::testing::Values(NameCase{"", Kind::Rect, 0.0f, false, true},
                                           NameCase{"rect", Kind::Rect, 0.0f, false, true},
                                           NameCase{"rounded", Kind::Rounded, 12.0f, false, true},
                                           NameCase{"rounded:20", Kind::Rounded, 20.0f, false, true},
                                           NameCase{"rounded:2.5-gradient", Kind::Rounded, 2.5f, true, true},
                                           NameCase{"pill-gradient", Kind::Pill, 0.0f, true, true},
                                           NameCase{"frame", Kind::Frame, 4.0f, false, true},
                                           NameCase{"circle", Kind::Circle, 0.0f, false, true},
                                           NameCase{"ring:3", Kind::Ring, 3.0f, false, true},
                                           NameCase{"dial", Kind::Dial, 0.0f, false, true},
                                           NameCase{"needle", Kind::Needle, 0.0f, false, true},
                                           NameCase{"triangle", Kind::Triangle, 0.0f, false, true},
                                           NameCase{"star", Kind::Star, 0.0f, false, true},
                                           NameCase{"coin", Kind::Coin, 0.0f, false, true},
                                           NameCase{"glow", Kind::Glow, 16.0f, false, true},
                                           // Outside the list, or malformed: a plain rectangle, flagged.
                                           NameCase{"speed_lover", Kind::Rect, 0.0f, false, false},
                                           NameCase{"Circle", Kind::Rect, 0.0f, false, false},
                                           NameCase{"rounded:", Kind::Rect, 0.0f, false, false},
                                           NameCase{"rounded:abc", Kind::Rect, 0.0f, false, false},
                                           NameCase{"ring:-2", Kind::Rect, 0.0f, false, false},
                                           NameCase{"-gradient", Kind::Rect, 0.0f, false, false},
                                           NameCase{"banner-gradient", Kind::Rect, 0.0f, true, false}),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             // GoogleTest needs unique names within a suite, and replacing
                             // punctuation could make two sprite names equal, so the index goes
                             // first; it also gives the empty name a usable label, "0_".
                             std::string name = std::to_string(info.index) + "_";
                             // Test names may hold letters, digits and underscores, so
                             // "rounded:20" in fourth place becomes "3_rounded_20". The cast to
                             // unsigned char matters because isalnum is undefined for negative
                             // values.
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
