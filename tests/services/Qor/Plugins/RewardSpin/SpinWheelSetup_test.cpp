// The wheel's setup: the weighted pick, the prize lookup, reading the asset and refusing bad ones.
#include "services/Qor/Plugins/RewardSpin/SpinWheelSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "support/WorldFixture.h"

namespace Qor::Plugins::RewardSpin {
namespace {

// Enough draws for a tight tolerance: a share of 0.25 varies by about 0.003 (one standard
// deviation) over 20000 draws, so the 0.015 allowed below is nearly five times that.
constexpr int kDraws = 20000;

// Counts how often each segment is picked. at() throws on an index past the end, and a negative
// one turns into a huge size_t and throws too, so a bad pick fails the test instead of writing out
// of bounds.
std::vector<int> Tally(const SpinWheelSetup& setup) {
    std::vector<int> hits(setup.rewardsList.size(), 0);
    for (int i = 0; i < kDraws; ++i) ++hits.at(static_cast<size_t>(setup.GetRandItem()));
    return hits;
}

// All prizes are 10, so segments differ in nothing but their chance.
SpinWheelSetup WithChances(std::vector<int> chances, bool use_chances = true) {
    SpinWheelSetup setup;
    for (int chance : chances) setup.rewardsList.push_back({10, chance});
    setup.useChances = use_chances;
    return setup;
}

TEST(SpinWheelSetup, PicksBySegmentChances) {
    const platform::World world;  // draws from its generator
    // The seed makes the draws the same on each run. It is set after the world is created because
    // that world holds the generator.
    platform::Random::InitState(7);
    // The expected share is chance over sum: 0, 10 and 30 add up to 40, giving 0, 0.25 and 0.75.
    // If all chances are zero there is nothing to weigh by and the first segment is picked each
    // time. With useChances off the weights are ignored, so even the segment with chance 0 gets a
    // third.
    const struct {
        const char* name;
        SpinWheelSetup setup;
        std::vector<double> shares;
    } cases[] = {
        {"0/10/30", WithChances({0, 10, 30}), {0.0, 0.25, 0.75}},
        {"all zero", WithChances({0, 0, 0}), {1.0, 0.0, 0.0}},
        {"chances off", WithChances({0, 10, 30}, false), {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {"one segment", WithChances({5}), {1.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> hits = Tally(c.setup);
        for (size_t i = 0; i < hits.size(); ++i)
            EXPECT_NEAR(static_cast<double>(hits[i]) / kDraws, c.shares[i], 0.015) << "segment " << i;
    }
    EXPECT_EQ(WithChances({0, 10, 30}).GetTotalChanceSum(), 40);
}

// An id below 0 gives the first prize and one past the end the last: with three segments, 3 and 99
// both give 25. A setup without segments has nothing to clamp to and gives 0.
TEST(SpinWheelSetup, PrizeLookupClampsToTheSegments) {
    SpinWheelSetup setup;
    setup.rewardsList = {{1000, 1}, {0, 1}, {25, 1}};
    for (const auto& [id, coins] : {std::pair{-1, 1000}, {0, 1000}, {1, 0}, {2, 25}, {3, 25}, {99, 25}})
        EXPECT_EQ(setup.GetReward(id), coins) << id;
    EXPECT_EQ(SpinWheelSetup().GetReward(0), 0);
}

// The committed wheel: eight segments, one of them losing, prizes from 25 to 1000, the small prizes
// far likelier than the big ones, and a spin of 5 to 10 seconds.
TEST(SpinWheelSetup, TheGamesWheelIsEightWeightedSegments) {
    // Created before the load so that any complaint about the asset is caught; a wheel that loads
    // well logs nothing.
    LogCapture log;
    const auto setup = SpinWheelSetup::Load(SpinWheelSetup::DefaultFile());
    EXPECT_TRUE(log.lines().empty());
    ASSERT_EQ(setup->rewardsList.size(), 8u);
    EXPECT_TRUE(setup->useChances);
    EXPECT_EQ(std::ranges::count(setup->rewardsList, 0, &RewardItem::count), 1);
    // The smallest starts above any prize the asset may hold, so the first winning segment
    // replaces it. The losing segment is skipped, or the smallest would be 0.
    int smallest = 1 << 30, largest = 0, small_weight = 0, large_weight = 0;
    for (const RewardItem& item : setup->rewardsList) {
        if (item.count == 0) continue;
        smallest = std::min(smallest, item.count);
        largest = std::max(largest, item.count);
        (item.count <= 100 ? small_weight : large_weight) += item.chance;
    }
    EXPECT_EQ(smallest, 25);
    EXPECT_EQ(largest, 1000);
    // Prizes up to 100 together must weigh more than three times as much as all the larger ones.
    EXPECT_GT(small_weight, 3 * large_weight);
    // The jackpot is the rarest prize of all.
    for (const RewardItem& item : setup->rewardsList) {
        // The chance is compared with that of segment 0, which is the jackpot's as long as the
        // check after this loop holds. Moving the jackpot in the asset means changing both.
        if (item.count != largest) {
            EXPECT_GT(item.chance, setup->rewardsList[0].chance);
        }
    }
    EXPECT_EQ(setup->rewardsList[0].count, largest);
    EXPECT_GE(setup->spinDurationMin, 1);
    EXPECT_LE(setup->spinDurationMax, 3);
    EXPECT_GT(setup->speed, 0);
}

TEST(SpinWheelSetup, ABadAssetIsReportedAndGivesNoSegments) {
    // Completes a text that stops after its list: valid values for the other fields and the
    // closing brace, so the list is the one thing wrong.
    const std::string good_tail =
        R"(, "useChances": true, "speed": 2, "spinDurationMin": 1, "spinDurationMax": 3})";
    const struct {
        std::string text;
        // A part of the message that must appear, so the asset is refused for the expected reason
        // and not for some other fault.
        std::string field;
    } cases[] = {
        {"not json", "parse"},
        {"[]", "JSON object"},
        {R"({"useChances": true})", "rewardsList"},
        {R"({"rewardsList": [])" + good_tail, "rewardsList"},
        {R"({"rewardsList": [{"count": 5}])" + good_tail, "rewardsList[0]: field \"chance\""},
        {R"({"rewardsList": [{"count": -5, "chance": 1}])" + good_tail, "\"count\""},
        {R"({"rewardsList": [{"count": 1000001, "chance": 1}])" + good_tail, "at most 1000000 coins"},
        {R"({"rewardsList": [{"count": 2147483647, "chance": 1}])" + good_tail, "at most 1000000 coins"},
        {R"({"rewardsList": [{"count": 5, "chance": 1.5}])" + good_tail, "\"chance\""},
        {R"({"rewardsList": [{"count": 5, "chance": 2147483647}, {"count": 5, "chance": 1}])" + good_tail,
         "add up"},
        {R"({"rewardsList": [{"count": 5, "chance": 1}], "useChances": 1, "speed": 2, "spinDurationMin": 1,
            "spinDurationMax": 3})",
         "useChances"},
        {R"({"rewardsList": [{"count": 5, "chance": 1}], "useChances": true, "speed": 2, "spinDurationMin": 3,
            "spinDurationMax": 2})",
         "spinDurationMax"},
    };
    // The limits are tried just past their edge: 1000001 coins is one over the largest prize, and
    // chances of 2147483647 and 1 add up to one more than a 32-bit int holds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture per case lets the count below stand for this text alone.
        LogCapture log;
        const auto setup = SpinWheelSetup::Parse(c.text, "wheel.json");
        EXPECT_TRUE(setup->rewardsList.empty());
        // One bad asset gives exactly one message. This is an ASSERT because the next lines index
        // the first entry.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find("wheel.json"), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find(c.field), std::string::npos) << log.lines()[0].text;
    }
    LogCapture log;
    // A file that cannot be read still gives a setup object, with an empty list, so the result can
    // be used without a null check.
    EXPECT_TRUE(SpinWheelSetup::Load("/nonexistent/wheel.json")->rewardsList.empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "/nonexistent/wheel.json"), 1);
}

// The limit itself is allowed: 1000000 is read and 1000001, in the test above, is refused.
TEST(SpinWheelSetup, TheLargestPrizeAllowedIsRead) {
    const auto setup = SpinWheelSetup::Parse(
        R"({"rewardsList": [{"count": 1000000, "chance": 1}], "useChances": true, "speed": 2,
            "spinDurationMin": 1, "spinDurationMax": 3})",
        "wheel.json");
    ASSERT_EQ(setup->rewardsList.size(), 1u);
    EXPECT_EQ(setup->GetReward(0), SpinWheelSetup::kMaxPrize);
}

// Besides the reading, this fixes what counts as valid: a prize of 0, a chance of 0, and a
// shortest spin equal to the longest.
TEST(SpinWheelSetup, AGoodAssetReadsEveryField) {
    const auto setup = SpinWheelSetup::Parse(
        R"({"rewardsList": [{"count": 0, "chance": 3}, {"count": 40, "chance": 0}], "useChances": false,
            "speed": 4, "spinDurationMin": 2, "spinDurationMax": 2})",
        "wheel.json");
    ASSERT_EQ(setup->rewardsList.size(), 2u);
    EXPECT_EQ(setup->rewardsList[0].chance, 3);
    EXPECT_EQ(setup->rewardsList[1].count, 40);
    EXPECT_FALSE(setup->useChances);
    EXPECT_EQ(setup->speed, 4);
    EXPECT_EQ(setup->spinDurationMin, 2);
    EXPECT_EQ(setup->spinDurationMax, 2);
}

}  // namespace
}  // namespace Qor::Plugins::RewardSpin
