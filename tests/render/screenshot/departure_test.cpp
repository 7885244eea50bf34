// The first seconds of a mission, seen from the driving view as the bot pulls away from the start
// station: the camera runs on past the lit stop board there and must never meet it, on every template
// set (lines 1 to 5 each use their own) and in both directions where a mission starts that way.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "GameShots.h"
#include "SavedImage.h"

namespace {

struct Departure {
    int line;
    int mission;
    const char* direction;
};

void PrintTo(const Departure& d, std::ostream* os) {
    *os << "line " << d.line << " mission " << d.mission << ", " << d.direction;
}

// At full power the bot's train covers the 5 m from the cab to the board between 2 and 3 s after the
// run starts; the camera is inside the board's last metre for a fifth of a second of that (a wall of
// red at 2.5 s on line 1 before the board faded).
constexpr double kFrom = 2.0, kTo = 3.0, kEvery = 0.1;

// The share of the frame in the board's red, shaded or lit, under the interface's tint or not.
double RedShare(const SavedImage& shot) {
    long red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const SavedImage::Pixel p = shot.At(x, y);
            if (p.r > 20 && p.r * 5 > p.g * 8 && p.r * 5 > p.b * 8) ++red;
        }
    return static_cast<double>(red) / (static_cast<double>(shot.width()) * shot.height());
}

class DrivingOff : public ::testing::TestWithParam<Departure> {};

TEST_P(DrivingOff, NoFrameIsHalfTheBoardsRed) {
    const Departure& d = GetParam();
    for (double t = kFrom; t <= kTo + 1e-9; t += kEvery) {
        const SavedImage& shot = GameShots::Take(
            {"Game", 1280, 720, t, "--demo " + std::to_string(d.line) + ":" + std::to_string(d.mission) + " --view 0"});
        if (GameShots::noDisplay()) GTEST_SKIP() << "no display for the game";
        ASSERT_FALSE(shot.empty());
        EXPECT_LT(RedShare(shot), 0.5) << "at " << t << " s";
    }
}

// Missions of lines 1 to 3 all set off in the direct direction.
INSTANTIATE_TEST_SUITE_P(Departure, DrivingOff,
                         ::testing::Values(Departure{1, 1, "direct"}, Departure{2, 1, "direct"},
                                           Departure{3, 1, "direct"}, Departure{4, 1, "direct"},
                                           Departure{4, 3, "reverse"}, Departure{5, 1, "direct"},
                                           Departure{5, 6, "reverse"}),
                         [](const ::testing::TestParamInfo<Departure>& info) {
                             return "Line" + std::to_string(info.param.line) + "_" + info.param.direction;
                         });

}  // namespace
