// The debug texts of the daily reward: one per kind of value, spans as their components.
#include "services/Qor/Plugins/DailyReward/DailyRewardText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardFixture.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardScript.h"
#include "services/Qor/Utils/WallClock.h"

namespace Qor::Plugins::DailyReward {
namespace {

using namespace std::chrono;
using Utils::WallClock;

// Adds a way to read one debug text in the scene that Start built, so Start has to come first.
class DailyRewardTextTest : public DailyRewardTest {
protected:
    // Hides the fixture's Shown() without arguments. Builds a new text object for each call, sets
    // its type and run mode before the frame that makes it write, then returns what it wrote.
    std::string Shown(InfoType type) {
        auto* object = platform::GameObject::Create("Text");
        object->AddComponent<platform::Text>();
        auto* text = object->AddComponent<DailyRewardText>();
        text->currentType = type;
        text->Run = Utils::RunType::OnFirstFrame;
        Step();
        return object->GetComponent<platform::Text>()->text;
    }
};

// The settings are written after Start, whose first reads would otherwise store the defaults. With
// the last reward set to yesterday, the next one reads as today.
TEST_F(DailyRewardTextTest, EachKindWritesItsValue) {
    DailyRewardScript& manager = Start(2);
    platform::Prefs::SetInt("money", 250);
    platform::Prefs::SetInt("CheckDailyRewardDays", 3);
    const auto last = DailyRewardScript::Today() - days(1);
    DailyRewardScript::lastDailyReward(last);
    const std::string now = WallClock::Format(manager.now);
    const struct {
        InfoType type;
        std::string text;
    } cases[] = {
        {InfoType::Money, "Money 250"},
        {InfoType::Now, "Now: " + now},
        {InfoType::lastDailyReward, "lastDailyReward: " + WallClock::Format(last)},
        {InfoType::nextDailyReward, "nextDailyReward: " + WallClock::Format(last + days(1))},
        {InfoType::rewardDaysCount, "rewardDaysCount: 3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(c.type), c.text) << static_cast<int>(c.type);
    // Only the label is compared, because this date is not set by the test.
    EXPECT_EQ(Shown(InfoType::nextCountdownStart).rfind("nextCountdownStart: ", 0), 0u);
}

// A minute of slack either way keeps the seconds from ticking over between the set-up and the read.
TEST_F(DailyRewardTextTest, SpansShowHoursMinutesAndSecondsSignedWithoutDays) {
    Start();
    const auto clock = floor<seconds>(WallClock::Now());
    const struct {
        seconds to_reward;
        // Stops before the seconds, which keep ticking. Whole days are dropped, so 1 day 2:05:30
        // shows as 02:05, and in a negative span each component carries its own minus sign.
        std::string prefix;
    } cases[] = {
        {hours(3) + minutes(25) + seconds(30), "TimeToReward: 03:25:"},
        {days(1) + hours(2) + minutes(5) + seconds(30), "TimeToReward: 02:05:"},
        {-(hours(4) + minutes(10) + seconds(30)), "TimeToReward: -04:-10:-"},
    };
    for (const auto& c : cases) {
        // The next reward is the last one plus a day, so taking a day off here puts it exactly
        // to_reward away from the clock.
        DailyRewardScript::lastDailyReward(clock + c.to_reward - days(1));
        EXPECT_EQ(Shown(InfoType::TimeToReward).rfind(c.prefix, 0), 0u) << c.prefix;
        // The reward is available once its time has passed, so only the negative span counts as
        // due.
        EXPECT_EQ(DailyRewardScript::IsRewardAvailable(), c.to_reward < seconds::zero());
    }
    // The hours and minutes are zero here, so the countdown's start lies within a minute of the
    // read.
    EXPECT_EQ(Shown(InfoType::TimeToCountdown).rfind("TimeToCountdown: 00:00:", 0), 0u);
}

}  // namespace
}  // namespace Qor::Plugins::DailyReward
