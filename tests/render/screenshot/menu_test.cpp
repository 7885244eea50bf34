// The menu as the window draws it, reached by clicks as a player would: the start panel with the coin
// balance, the mission page with the newest mission marked, and the upgrade screen with its bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "GameShots.h"
#include "SavedImage.h"

namespace {

constexpr platform::Color kPlay{0.96f, 0.62f, 0.12f, 1.0f};
constexpr platform::Color kAccent{0.98f, 0.76f, 0.2f, 1.0f};
constexpr platform::Color kGreenBar = platform::Color::Bytes(128, 174, 17);
constexpr platform::Color kOrangeBar = platform::Color::Bytes(255, 186, 10);
constexpr int kTolerance = 40;
// The new player's daily reward covers the start panel until it is claimed.
constexpr const char* kClaim = "--click MenuCanvas/Rewards/DailyReward/Panel/Card/Close ";

platform::Color Scaled(const platform::Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// A new player's menu after those clicks; each shot has its own data folder.
const SavedImage& Menu(const std::string& name, const std::string& clicks) {
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / ("metro-menu-" + name);
    std::filesystem::remove_all(data);
    return GameShots::Take({"Menu", 1280, 720, 3.0, "--data-dir '" + data.string() + "' " + kClaim + clicks});
}

#define SKIP_WITHOUT_DISPLAY(shot)                                         \
    if (GameShots::noDisplay()) GTEST_SKIP() << "no display for the game"; \
    ASSERT_FALSE((shot).empty())

void ExpectColorAt(const SavedImage& shot, float x, float y, const platform::Color& expected,
                   const char* what) {
    const SavedImage::Pixel p = shot.AtReference(x, y);
    EXPECT_LE(SavedImage::Distance(p, expected), kTolerance)
        << what << " at (" << x << ", " << y << ") is " << p.r << "," << p.g << "," << p.b;
}

// The columns of `color` inside a reference box (y up from the bottom): how wide the drawing in it is.
int InkWidth(const SavedImage& shot, const platform::Rect& box, const platform::Color& color) {
    int x0, y0, x1, y1;
    shot.PixelBox(box, 0.0f, x0, y0, x1, y1);
    int left = x1, right = x0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (SavedImage::Distance(shot.At(x, y), color) <= kTolerance) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left;
}

TEST(MenuShot, TheStartPanelShowsPlayAndTheCoinBalance) {
    const SavedImage& shot = Menu("start", "");
    SKIP_WITHOUT_DISPLAY(shot);
    ExpectColorAt(shot, 72.0f, 440.0f, Scaled(kPlay, 0.95f), "PLAY");
    // The day's reward claimed: "100" in the coin bar, right of its coin.
    const int width = InkWidth(shot, {1090.0f, 636.0f, 140.0f, 44.0f}, kAccent);
    EXPECT_GT(width, 40) << "three figures";
    EXPECT_LT(width, 90);
}

TEST(MenuShot, TheMissionPageMarksTheNewestMissionAmongFifteen) {
    const SavedImage& shot = Menu("missions",
                                  "--click MenuCanvas/Start/Play "
                                  "--click MenuCanvas/Line/Pages/Page0/Line1/Missions");
    SKIP_WITHOUT_DISPLAY(shot);
    for (int mission = 1; mission <= 15; ++mission) {
        const int column = (mission - 1) % 5, row = (mission - 1) / 5;
        const float x = 640.0f + (static_cast<float>(column) - 2.0f) * 196.0f - 70.0f;
        const float y = 340.0f + (1.0f - static_cast<float>(row)) * 142.0f;
        const SavedImage::Pixel p = shot.AtReference(x, y);
        const int orange = SavedImage::Distance(p, Scaled(kPlay, 0.95f));
        if (mission == 1)
            EXPECT_LE(orange, kTolerance) << "the newest mission stands out";
        else
            EXPECT_GT(orange, 150) << "mission " << mission << " is a plain dark button: " << p.r << ","
                                   << p.g << "," << p.b;
    }
}

TEST(MenuShot, TheUpgradeScreenShowsTheChosenTrackGreenAndTheStart) {
    const SavedImage& shot = Menu("upgrades",
                                  "--click MenuCanvas/Start/Play "
                                  "--click MenuCanvas/Line/Pages/Page0/Line1/Missions "
                                  "--click MenuCanvas/Level/Missions/Mission1");
    SKIP_WITHOUT_DISPLAY(shot);
    // Each bar is one tenth full at level 1; speed is the chosen track.
    ExpectColorAt(shot, 880.0f, 520.0f, kGreenBar, "speed bar");
    ExpectColorAt(shot, 880.0f, 440.0f, kOrangeBar, "brakes bar");
    ExpectColorAt(shot, 880.0f, 360.0f, kOrangeBar, "capacity bar");
    EXPECT_GT(SavedImage::Distance(shot.AtReference(960.0f, 520.0f), kGreenBar), 100) << "past the fill";
    ExpectColorAt(shot, 892.0f, 82.0f, Scaled(kPlay, 0.95f), "START");
}

}  // namespace
