// Pictures drawn on the CPU: the nearer surface wins whatever the drawing order, the lit side is
// brighter than the one in shade, and nothing lands outside the meshes' outline.
#include "platform/render/MeshSnapshot.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/render/MeshBuilder.h"
#include "platform/render/Texture2D.h"

namespace {

using platform::Color;
using platform::MeshSnapshot;

struct Rgba {
    int r, g, b, a;
};

Rgba At(const platform::Texture2D& picture, int x, int y) {
    const uint8_t* p = &picture.pixels()[(static_cast<size_t>(y) * picture.width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// A red plate in front of a larger blue one, looked at head-on from -Z.
TEST(MeshSnapshot, TheNearerSurfaceShowsWhicheverIsDrawnFirst) {
    const auto red = platform::MeshBuilder("red").Box({1.0f, 1.0f, 0.1f}, Color::red(), {0.0f, 0.0f, -1.0f}).Build();
    const auto blue =
        platform::MeshBuilder("blue").Box({3.0f, 3.0f, 0.1f}, {0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f}).Build();
    MeshSnapshot::View view;
    view.eye = {0.0f, 0.0f, -10.0f};
    view.light = {0.0f, 0.0f, -1.0f};
    for (bool red_first : {true, false}) {
        SCOPED_TRACE(red_first ? "red drawn first" : "blue drawn first");
        const MeshSnapshot::Item r{red.get()}, b{blue.get()};
        const std::array items = red_first ? std::array{r, b} : std::array{b, r};
        const auto picture = MeshSnapshot::Draw(items, view, 64, 64);
        const Rgba middle = At(*picture, 32, 32);
        EXPECT_GT(middle.r, 200);
        EXPECT_LT(middle.b, 30);
        const Rgba side = At(*picture, 6, 32);
        EXPECT_GT(side.b, 200);
        EXPECT_LT(side.r, 30);
        EXPECT_EQ(side.a, 255);
    }
}

TEST(MeshSnapshot, LightAndShadeAndAnEmptyBackground) {
    const auto box = platform::MeshBuilder("box").Box({1.0f, 1.0f, 1.0f}, Color::white()).Build();
    MeshSnapshot::View view;
    view.eye = {-1.0f, 0.0f, -1.0f};  // the -X and -Z faces both show, -Z on the right
    view.light = {0.0f, 0.0f, -1.0f};
    view.ambient = {0.2f, 0.2f, 0.2f, 1.0f};
    const auto picture = MeshSnapshot::Draw(std::array{MeshSnapshot::Item{box.get()}}, view, 96, 48);
    const Rgba lit = At(*picture, 60, 24), shaded = At(*picture, 36, 24);
    EXPECT_GT(lit.g, 200);
    EXPECT_LT(shaded.g, 80);
    EXPECT_EQ(At(*picture, 2, 2).a, 0) << "a corner of the picture stays see-through";
}

}  // namespace
