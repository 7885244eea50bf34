#pragma once
#include "platform/core/Transform.h"

class MenuController;

// The menu's page of achievements, opened from the start panel: one card for each achievement
// earned, with its level, laid out for however many there are.
class AchievementsPage {
public:
    AchievementsPage() = delete;

    static void Build(platform::Transform* canvas, MenuController& menu);
};
