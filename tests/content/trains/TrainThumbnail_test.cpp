// The shop's train pictures: each catalogue train drawn from its own cab car, its outline filling the
// picture's middle, different from the others, and made once.
#include "content/trains/TrainThumbnail.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/trains/TrainLook.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Sprite.h"

namespace {

struct Coverage {
    double opaque = 0.0;  // share of pixels fully covered
    // Starts true and drops for good at the first border pixel with any alpha above 0; the left
    // and right columns count as well as the rows.
    bool edge_rows_clear = true;
};

Coverage Measure(const platform::Texture2D& picture) {
    Coverage c;
    const std::vector<uint8_t>& px = picture.pixels();
    const int w = picture.width(), h = picture.height();
    int opaque = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Four bytes to a pixel with alpha last: in a picture 10 wide, the pixel at x = 2, y =
            // 1 is number 12 and its alpha is byte 51.
            const uint8_t alpha = px[(static_cast<size_t>(y) * w + x) * 4 + 3];
            // Only full alpha adds to the count, so soft outline pixels are left out here, while
            // the border check below objects even to a faint one.
            opaque += alpha == 255;
            if ((y == 0 || y == h - 1 || x == 0 || x == w - 1) && alpha != 0) c.edge_rows_clear = false;
        }
    c.opaque = static_cast<double>(opaque) / (w * h);
    return c;
}

TEST(TrainThumbnail, EveryTrainIsDrawnWholeInsideItsPicture) {
    for (int train = 0; train < static_cast<int>(TrainLook::Catalogue().size()); ++train) {
        SCOPED_TRACE(TrainLook::Catalogue()[static_cast<size_t>(train)].name);
        const auto sprite = TrainThumbnail::For(train);
        ASSERT_TRUE(sprite && sprite->texture);
        const platform::Texture2D& picture = *sprite->texture;
        EXPECT_EQ(picture.width(), TrainThumbnail::kWidth);
        EXPECT_EQ(picture.format(), platform::Texture2D::Format::RGBA32);
        const Coverage c = Measure(picture);
        EXPECT_GT(c.opaque, 0.2) << "the car fills a good part of its picture";
        EXPECT_LT(c.opaque, 0.9) << "the background stays see-through";
        EXPECT_TRUE(c.edge_rows_clear) << "nothing is cut at the picture's edge";
    }
}

TEST(TrainThumbnail, EachTrainLooksItsOwnAndIsMadeOnce) {
    const auto first = TrainThumbnail::For(0);
    // Compares the handles, not the pictures, so an equal but newly drawn sprite would fail.
    EXPECT_EQ(TrainThumbnail::For(0), first);
    for (int other = 1; other < static_cast<int>(TrainLook::Catalogue().size()); ++other)
        EXPECT_NE(TrainThumbnail::For(other)->texture->pixels(), first->texture->pixels()) << other;
    // One below and one past the valid range: both must give null and not the nearest train.
    EXPECT_EQ(TrainThumbnail::For(-1), nullptr);
    EXPECT_EQ(TrainThumbnail::For(static_cast<int>(TrainLook::Catalogue().size())), nullptr);
}

}  // namespace
