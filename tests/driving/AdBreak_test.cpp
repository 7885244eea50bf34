// A run's interstitials wait for a calm moment: never over a grade banner, an unread outcome panel or
// a moving train.
#include "driving/AdBreak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/GameSceneFixture.h"
#include "missions/AchievUnlocked.h"
#include "missions/GameEvents.h"
#include "missions/GradeBanner.h"
#include "platform/core/Time.h"
#include "sim/DriverBot.h"

namespace {

class AdBreakTest : public GameSceneTest {
protected:
    void Watch() {
        mc->ad_break->OnOpened += [this] {
            ++opened;
            const GameEvents& events = *mc->events;
            EXPECT_FALSE(events.grade_banner->Showing()) << "over a grade banner";
            EXPECT_FALSE(events.achiev_screen->gameObject()->activeSelf()) << "over an achievement";
            if (mc->win_screen->activeSelf() || mc->lose_screen->activeSelf()) return;
            EXPECT_LT(std::fabs(mc->move_speed), 0.1f) << "while the train moves";
            EXPECT_TRUE(mc->doorsOpen) << "away from a stop";
        };
    }
    int Frames(float seconds) const { return static_cast<int>(seconds / platform::Time::fixedDeltaTime()); }

    int opened = 0;
};

// The bot stops everywhere with the doors open for six seconds: each stop's advert comes once its
// banner has gone, and the one asked for at the start waits for the first stop instead of opening over
// the departure.
TEST_F(AdBreakTest, AFreeRidesAdvertsOpenAtStopsOnceTheBannerHasGone) {
    platform::Prefs::SetInt("first time", 0);
    StaticData::CurrentLevel = 0;
    Load();
    Watch();
    platform::GameObject::Create("Bot")->AddComponent<DriverBot>()->options.stop_at = DriverBot::StopAt::All;
    int stops = 0;
    mc->events->OnStopGraded += [&stops](const StopGrade::Graded&) { ++stops; };
    Step(Frames(5.0f));
    EXPECT_TRUE(mc->ad_break->Waiting()) << "the start's advert";
    EXPECT_EQ(opened, 0);
    for (int frame = 0; frame < Frames(600.0f) && stops < 3; ++frame) Step();
    ASSERT_EQ(stops, 3);
    Step(Frames(GradeBanner::kShownFor + 0.5f));
    EXPECT_EQ(opened, 3) << "one a stop, the start's merged into the first";
}

struct Outcome {
    const char* what;
    std::function<void(MainController&)> decide;
    // Real seconds the achievement pop-up over the panel stays before its tap; 0: none.
    float popup_for;
};

// Under an outcome panel the advert waits until the panel has been read, and until an achievement
// pop-up over it has been closed.
TEST_F(AdBreakTest, AnOutcomePanelIsReadBeforeItsAdvert) {
    const Outcome cases[] = {
        {"loss", [](MainController& c) { c.Lose(); }, 0.0f},
        {"win", [](MainController& c) { c.Win(); }, 0.0f},
        {"win with an achievement", [](MainController& c) { c.Win(); }, 5.0f},
    };
    for (const Outcome& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Prefs::SetInt("first time", 0);
        Load();
        opened = 0;
        Watch();
        CloseBriefing();
        c.decide(*mc);
        if (c.popup_for > 0.0f) mc->events->achiev_screen->Show(nullptr, 1, "Earn 500 coins", "money maker");
        Step(Frames(AdBreak::kPanelReadFor - 0.2f));
        EXPECT_EQ(opened, 0) << "before the panel was read";
        Step(Frames(0.4f));
        EXPECT_EQ(opened, c.popup_for > 0.0f ? 0 : 1);
        if (c.popup_for == 0.0f) continue;
        Step(Frames(c.popup_for - AdBreak::kPanelReadFor));
        EXPECT_EQ(opened, 0) << "over the pop-up";
        mc->events->achiev_screen->Close();
        Step();
        EXPECT_EQ(opened, 1) << "once the pop-up is closed over a panel already read";
    }
}

}  // namespace
