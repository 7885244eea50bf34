#include "missions/AchievUnlocked.h"

#include <gtest/gtest.h>

#include "missions/ControllerFixture.h"

namespace {

TEST_F(ControllerTest, TheAchievementPopUpHoldsTheRun) {
    auto* popup = Widget<AchievUnlocked>("achiev_screen");
    popup->img = Widget<platform::Image>("img");
    popup->level_label = Widget<platform::Text>("level");
    popup->description_label = Widget<platform::Text>("description");
    popup->name_label = Widget<platform::Text>("name");
    popup->gameObject()->SetActive(false);
    auto sprite = std::make_shared<platform::Sprite>();

    popup->Show(sprite, 3, "Reach 100 km/h", "Speed lover");
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(controller->pause);
    EXPECT_EQ(popup->img->sprite, sprite);
    EXPECT_EQ(popup->level_label->text, "LEVEL 3");
    EXPECT_EQ(popup->description_label->text, "Reach 100 km/h");
    EXPECT_EQ(popup->name_label->text, "Speed lover");
}

}  // namespace
