/*
 * Runs a speed-limit zone through its life: activation picks a limit, the sign blinks for ten
 * seconds, the zone arms, and from then on it reports speeding frame by frame. The fixture counts
 * brake reports and records armed limits through the zone's events, while Drive sets the speed the
 * zone compares. Time steps stop short of the ten-second mark or go beyond it to tell the blinking
 * phase from the armed one.
 */
#include "missions/SpeedLimit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/signals/SignalModels.h"
#include "missions/ControllerFixture.h"

namespace {

// A limit sign and a controller whose speed the tests set.
class SpeedLimitTest : public ControllerTest {
protected:
    SpeedLimitTest() {
        zone = SignalModels::BuildSpeedLimit(nullptr);
        zone->OnBrake += [this] { ++brakes; };
        zone->OnArmed += [this](float limit) { armed.push_back(limit); };
    }
    // Divides by the controller's factor, so tests can state speeds in km/h.
    void Drive(float kmh) { controller->move_speed = kmh / MainController::kmh_mul; }
    bool SignShown() const { return zone->the_sign->activeSelf(); }

    SpeedLimit* zone;
    int brakes = 0;
    std::vector<float> armed;
};

TEST_F(SpeedLimitTest, EachZoneShowsOneOfTheLimitsOnItsSign) {
    std::set<std::string> seen;
    // The pick varies between activations, so it takes many rounds to see all three limits.
    for (int i = 0; i < 60; ++i) {
        zone->Activate();
        seen.insert(zone->label->text);
        EXPECT_EQ(zone->label->text, std::to_string(static_cast<int>(zone->check_speed)));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"40", "50", "60"}));
    EXPECT_TRUE(zone->Active());
    EXPECT_TRUE(zone->gameObject()->activeSelf());

    zone->SpeedTypes = {42.5f};
    zone->Activate();
    EXPECT_EQ(zone->label->text, "42.5");

    zone->SpeedTypes.clear();
    zone->Activate();
    EXPECT_EQ(seen.count(zone->label->text), 1u) << "an empty list falls back to the standard limits";
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "SpeedLimit"), 1);
}

TEST_F(SpeedLimitTest, TheSignBlinksForTenSecondsAndThenStays) {
    zone->Activate();
    for (int second = 0; second < 10; ++second) {
        // The first half second puts each look in the middle of a second: hidden at 0.5, shown at
        // 1.5, and so on to 9.5.
        StepSeconds(second == 0 ? 0.5 : 1.0);
        EXPECT_EQ(SignShown(), second % 2 == 1) << second + 0.5 << " s";
        EXPECT_FALSE(zone->started);
    }
    StepSeconds(1.0);
    EXPECT_TRUE(zone->started);
    EXPECT_TRUE(SignShown());
    StepSeconds(5.0);
    EXPECT_TRUE(SignShown());
    EXPECT_EQ(armed, std::vector<float>(1, zone->check_speed));
}

TEST_F(SpeedLimitTest, OnlyASpeedAboveTheLimitIsReportedAndOnlyAfterTheBlink) {
    struct Case {
        float kmh;
        bool reported;
    };
    // The limit itself is allowed: 60.0 stays silent and 60.1 is reported.
    for (const Case c : {Case{60.0f, false}, Case{60.1f, true}}) {
        SCOPED_TRACE(c.kmh);
        zone->SpeedTypes = {60.0f};
        zone->Activate();
        brakes = 0;
        Drive(c.kmh);
        // At 9.9 s the sign still blinks and at 10.4 s the zone is armed, so the two looks fall on
        // either side of the change.
        StepSeconds(9.9);
        EXPECT_EQ(brakes, 0) << "blinking";
        StepSeconds(0.5);
        EXPECT_EQ(brakes > 0, c.reported);
        const int after_blink = brakes;
        Step();
        EXPECT_EQ(brakes > after_blink, c.reported) << "every frame while nobody ends the zone";
    }
}

TEST_F(SpeedLimitTest, ActivatingAgainDuringTheBlinkStartsAFreshBlink) {
    for (const bool hidden_first : {true, false}) {
        SCOPED_TRACE(hidden_first ? "hidden, then shown" : "shown again");
        zone->Activate();
        StepSeconds(6.1);
        if (hidden_first) {
            zone->Hide();
            EXPECT_FALSE(zone->Active());
            EXPECT_FALSE(zone->gameObject()->activeSelf());
            EXPECT_FALSE(SignShown());
        }
        zone->Activate();
        // 12.1 s after the first activation but 6.0 s after the second; a leftover first countdown
        // would have armed the zone. The next 4.5 s bring the second one to 10.5.
        StepSeconds(6.0);
        EXPECT_FALSE(zone->started) << "the first blink would have ended by now";
        StepSeconds(4.5);
        EXPECT_TRUE(zone->started);
        zone->Hide();
    }
}

TEST_F(SpeedLimitTest, AZoneHiddenWhileBlinkingStaysUnarmed) {
    zone->Activate();
    StepSeconds(3.0);
    zone->Hide();
    // 18 s since activation, well past the blink, so it is Hide that kept the zone unarmed.
    StepSeconds(15.0);
    EXPECT_FALSE(zone->started);
    EXPECT_TRUE(armed.empty());
}

}  // namespace
