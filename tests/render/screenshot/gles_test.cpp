// The browser's API on the desktop: the same frames drawn through a GLES 3.0 context (what WebGL2
// is) match the GL 3.3 core ones, so a shader or call outside the common subset shows up here as a
// failed build, a black frame or a wrong colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameShots.h"
#include "SavedImage.h"

namespace {

struct FrameCase {
    const char* name;
    const char* scene;
    const char* flags;
    double after;
};

// Rounding in the two drivers' paths differs a little at edges; a real fault differs far more.
constexpr int kTolerance = 24;
constexpr double kMostDiffering = 0.005;

const SavedImage& Shot(const FrameCase& c, bool gles) {
    // Each run starts as a new player: what one run saves (the keys panel seen) changes the next.
    const auto data = std::filesystem::path(::testing::TempDir()) /
                      (std::string("metro-gles-") + c.name + (gles ? "-es" : "-core"));
    std::filesystem::remove_all(data);
    std::string flags = std::string(c.flags) + " --data-dir '" + data.string() + "'";
    if (gles) flags += " --gles";
    return GameShots::Take({c.scene, 1280, 720, c.after, flags});
}

class GlesFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(GlesFrames, MatchTheCoreProfileFrames) {
    const FrameCase& c = GetParam();
    const SavedImage& core = Shot(c, false);
    if (GameShots::noDisplay()) GTEST_SKIP() << "no display for the game";
    ASSERT_FALSE(core.empty());
    const SavedImage& es = Shot(c, true);
    ASSERT_FALSE(es.empty()) << "the game did not draw through a GLES 3.0 context";
    ASSERT_EQ(es.width(), core.width());
    ASSERT_EQ(es.height(), core.height());
    int differing = 0;
    for (int y = 0; y < core.height(); ++y)
        for (int x = 0; x < core.width(); ++x)
            if (SavedImage::Distance(core.At(x, y), es.At(x, y)) > kTolerance) ++differing;
    const double share = static_cast<double>(differing) / (core.width() * core.height());
    EXPECT_LE(share, kMostDiffering) << differing << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(Gles, GlesFrames,
                         ::testing::Values(FrameCase{"Showcase", "Showcase", "", 1.0},
                                           FrameCase{"Driving", "Game", "--demo 1:1 --seed 3", 6.0},
                                           FrameCase{"Menu", "Menu", "", 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
