#pragma once

// Where the reward panels place what matters, in canvas units of the 1280 x 720 reference measured
// from the screen's centre (y up). The builders lay out from these numbers and the render tests read
// the same numbers to know which pixels to check.
struct RewardLayout {
    // --- the daily reward's card ---------------------------------------------------------------------
    // Day slots in a row, day 1 at the left; a star sits in the middle of each.
    static constexpr float kDaySlotsY = 60.0f;
    static constexpr float kDaySlotPitch = 132.0f;
    static constexpr float kDaySlotWidth = 118.0f;
    static constexpr float kDaySlotHeight = 156.0f;
    static constexpr float kStarY = 4.0f;  // above the slot's middle
    static constexpr float kStarSize = 72.0f;
    // Today's amount in large figures, left-aligned in its box.
    static constexpr float kDailyCountX = 59.0f;
    static constexpr float kDailyCountY = -130.0f;
    static constexpr float kDailyCountWidth = 200.0f;
    static constexpr float kDailyCountHeight = 72.0f;

    // --- the reward wheel's card ------------------------------------------------------------------
    static constexpr float kWheelX = -235.0f;
    static constexpr float kWheelY = -20.0f;
    static constexpr float kDisc = 470.0f;
    // The prize labels sit this far out from the hub; outside them each segment shows plain colour.
    static constexpr float kLabelRadius = 155.0f;

    // The centre of day slot `index` (0-based) of `days`.
    static constexpr float DaySlotX(int index, int days) {
        return (static_cast<float>(index) - static_cast<float>(days - 1) / 2.0f) * kDaySlotPitch;
    }
};
