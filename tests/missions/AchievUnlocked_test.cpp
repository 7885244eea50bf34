/*
 * Checks the achievement pop-up together with the controller's pause flag. Show fills the picture
 * and labels and pauses the run, and Close either brings up the next waiting pop-up or ends the
 * display. Both tests build the pop-up by hand on an inactive object, then drive it through Show
 * and Close alone.
 */
#include "missions/AchievUnlocked.h"

#include <gtest/gtest.h>

#include "missions/ControllerFixture.h"

namespace {

class AchievUnlockedTest : public ControllerTest {
protected:
    // The pop-up with its picture and labels, hidden as the scene builds it.
    AchievUnlocked* HiddenPopup() {
        auto* popup = Widget<AchievUnlocked>("achiev_screen");
        popup->img = Widget<platform::Image>("img");
        popup->level_label = Widget<platform::Text>("level");
        popup->description_label = Widget<platform::Text>("description");
        popup->name_label = Widget<platform::Text>("name");
        popup->gameObject()->SetActive(false);
        return popup;
    }
};

TEST_F(AchievUnlockedTest, TheAchievementPopUpHoldsTheRun) {
    AchievUnlocked* popup = HiddenPopup();
    auto sprite = std::make_shared<platform::Sprite>();

    popup->Show(sprite, 3, "Reach 100 km/h", "Speed lover");
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(controller->pause);
    EXPECT_EQ(popup->img->sprite, sprite);
    EXPECT_EQ(popup->level_label->text, "LEVEL 3");
    EXPECT_EQ(popup->description_label->text, "Reach 100 km/h");
    EXPECT_EQ(popup->name_label->text, "Speed lover");
}

TEST_F(AchievUnlockedTest, TheTapShowsTheNextPopUpThenLetsTheRunGo) {
    AchievUnlocked* popup = HiddenPopup();
    // The run must be going before the first Show, because the last Close below is expected to
    // leave it unpaused.
    controller->Resume();

    popup->Show(nullptr, 1, "first", "A");
    // A Show while a pop-up is open has to wait its turn: the name stays A here and becomes B
    // after the first Close.
    popup->Show(nullptr, 2, "second", "B");
    EXPECT_EQ(popup->name_label->text, "A");
    popup->Close();
    EXPECT_TRUE(controller->pause);
    EXPECT_EQ(popup->name_label->text, "B");
    popup->Close();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(controller->pause);

    // Over a panel that already holds the run (the win panel), the tap must not let it go.
    controller->Pause();
    popup->Show(nullptr, 3, "third", "C");
    popup->Close();
    EXPECT_TRUE(controller->pause);
}

}  // namespace
