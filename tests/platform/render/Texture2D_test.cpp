// Pictures decoded into textures: what is accepted, what is refused and what a refusal keeps.
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>

#include "support/TestPictures.h"
#include "support/WorldFixture.h"

using platform::Texture2D;

namespace {

// Loads small generated pictures into textures and checks size, pixels and version, then feeds in
// bad files and checks that the texture is unchanged and the reason logged. Bytes views the
// string's memory without copying it, so the string must outlive the span; a temporary from
// MakePng lasts until the end of the full expression, which covers the LoadImage call.
std::span<const uint8_t> Bytes(const std::string& file) {
    return {reinterpret_cast<const uint8_t*>(file.data()), file.size()};
}

TEST(Texture2D, TakesThePicturesSizeAndPixels) {
    Texture2D texture(1, 1, Texture2D::Format::RGB24);
    const uint64_t version = texture.version();
    ASSERT_TRUE(texture.LoadImage(Bytes(MakePng(32, 8, 200, 40, 10))));
    EXPECT_EQ(texture.width(), 32);
    EXPECT_EQ(texture.height(), 8);
    // Three bytes a pixel with no padding between rows: 32 * 8 * 3 = 768.
    ASSERT_EQ(texture.pixels().size(), 32u * 8u * 3u);
    EXPECT_EQ(texture.pixels()[0], 200);
    EXPECT_EQ(texture.pixels()[1], 40);
    EXPECT_GT(texture.version(), version) << "the window uploads it again";
}

TEST(Texture2D, AddsOpaqueAlphaForRgbaTextures) {
    Texture2D texture(1, 1, Texture2D::Format::RGBA32);
    // The picture's colour fills bytes 0 to 2 of the first pixel, so byte 3 is the alpha that
    // loading must set to 255.
    ASSERT_TRUE(texture.LoadImage(Bytes(MakePng(2, 2, 1, 2, 3))));
    EXPECT_EQ(texture.pixels()[3], 255);
}

struct Refusal {
    const char* name;
    std::string file;
    const char* in_error;
};

// GoogleTest finds this by argument type when it prints a parameter; without it a failure would
// show the struct as raw bytes.
void PrintTo(const Refusal& c, std::ostream* out) {
    *out << c.name;
}

class Texture2DRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(Texture2DRefusal, KeepsWhatItHeld) {
    LogCapture log;
    Texture2D texture(1, 1, Texture2D::Format::RGB24);
    const uint64_t version = texture.version();
    EXPECT_FALSE(texture.LoadImage(Bytes(GetParam().file)));
    EXPECT_EQ(texture.width(), 1);
    // Still the 1 x 1 RGB24 picture from construction, 1 * 1 * 3 bytes.
    EXPECT_EQ(texture.pixels().size(), 3u);
    EXPECT_EQ(texture.version(), version);
    EXPECT_TRUE(log.Contains(GetParam().in_error));
}

// The size cases go one pixel past kMaxSide on one side and keep the other at 1, so each limit is
// tested alone. The names become parts of test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, Texture2DRefusal,
    ::testing::Values(Refusal{"Empty", "", "empty"},
                      Refusal{"NotAPicture", "<html>404</html>", "not a picture"},
                      Refusal{"TooWide", MakePng(Texture2D::kMaxSide + 1, 1, 0, 0, 0), "refused"},
                      Refusal{"TooTall", MakePng(1, Texture2D::kMaxSide + 1, 0, 0, 0), "refused"},
                      // The header claims a picture the data cannot fill.
                      Refusal{"Truncated", MakePng(64, 64, 9, 9, 9).substr(0, 60), "picture"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
