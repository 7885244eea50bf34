// The reward panels as the window draws them over the menu: the daily reward that a new player
// finds on the first start (today's star lit, the other six dark, today's amount in figures) and the
// reward wheel opened from the start panel's button (eight segments, each in its own colour).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "GameShots.h"
#include "SavedImage.h"
#include "content/rewards/RewardLayout.h"

using L = RewardLayout;

namespace {

constexpr platform::Color kAccent{0.98f, 0.76f, 0.2f, 1.0f};
constexpr int kTolerance = 40;

// A new player's menu: each shot gets a data folder of its own, so no earlier claim is found.
const SavedImage& FreshMenu(const std::string& name, double after, const std::string& flags = "") {
    const std::filesystem::path data =
        std::filesystem::path(::testing::TempDir()) / ("metro-rewards-" + name);
    std::filesystem::remove_all(data);
    return GameShots::Take({"Menu", 1280, 720, after, "--data-dir '" + data.string() + "' " + flags});
}

#define SKIP_WITHOUT_DISPLAY(shot)                                         \
    if (GameShots::noDisplay()) GTEST_SKIP() << "no display for the game"; \
    ASSERT_FALSE((shot).empty())

// Reference point `x`, `y` from the screen's centre.
SavedImage::Pixel At(const SavedImage& shot, float x, float y) {
    return shot.AtReference(640.0f + x, 360.0f + y);
}

TEST(DailyRewardShot, ANewPlayerSeesDayOneLitAndTodaysAmount) {
    const SavedImage& shot = FreshMenu("daily", 1.5);
    SKIP_WITHOUT_DISPLAY(shot);
    for (int day = 0; day < 7; ++day) {
        const SavedImage::Pixel star = At(shot, L::DaySlotX(day, 7), L::kDaySlotsY + L::kStarY);
        const int distance = SavedImage::Distance(star, kAccent);
        if (day == 0)
            EXPECT_LE(distance, kTolerance) << "today's star is lit";
        else
            EXPECT_GT(distance, 100) << "the star of day " << day + 1 << " is dark";
    }

    // "100" in the accent colour, left-aligned in its box: three figures of some 35 pixels each.
    int x0, y0, x1, y1;
    shot.PixelBox(
        {640.0f + L::kDailyCountX - L::kDailyCountWidth / 2.0f,
         360.0f + L::kDailyCountY - L::kDailyCountHeight / 2.0f, L::kDailyCountWidth, L::kDailyCountHeight},
        0.0f, x0, y0, x1, y1);
    int figures = 0, left = x1, right = x0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (SavedImage::Distance(shot.At(x, y), kAccent) <= kTolerance) {
                ++figures;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(figures, 800) << "today's amount is written";
    EXPECT_GT(right - left, 80) << "in three figures";
    EXPECT_LT(right - left, 140) << "and no more";
}

TEST(RewardWheelShot, OpensFromTheStartPanelWithEightColouredSegments) {
    const SavedImage& shot = FreshMenu("wheel", 4.0,
                                       "--click MenuCanvas/Rewards/DailyReward/Panel/Card/Close "
                                       "--click MenuCanvas/Start/Wheel");
    SKIP_WITHOUT_DISPLAY(shot);
    // Between the prize labels and the rim, segment i is plain colour, i eighths clockwise from the top.
    const float radius = (L::kLabelRadius + L::kDisc / 2.0f) / 2.0f + 10.0f;
    std::vector<SavedImage::Pixel> segments;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
        segments.push_back(At(shot, L::kWheelX + radius * std::sin(a), L::kWheelY + radius * std::cos(a)));
    }
    for (size_t i = 0; i < segments.size(); ++i) {
        const SavedImage::Pixel& p = segments[i];
        EXPECT_GT(std::max({p.r, p.g, p.b}), 40) << "segment " << i << " is lit, not the dark card";
        for (size_t j = i + 1; j < segments.size(); ++j)
            EXPECT_GT(SavedImage::Distance(p, segments[j]), 40)
                << "segments " << i << " and " << j << " share a colour: " << p.r << "," << p.g << "," << p.b;
    }
    EXPECT_LE(SavedImage::Distance(segments[0], kAccent), kTolerance) << "the jackpot sits under the pointer";
}

}  // namespace
