#include "platform/core/Random.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <map>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace platform {
namespace {

constexpr int kDraws = 20000;

// The generator is the current world's; every test starts it from a known seed.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::InitState(12345); }

    World world;
};

// A mix of every kind of call, so a replay check covers all of them.
std::vector<float> MixedSequence() {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(Random::Range(-1000, 1000)));
        out.push_back(Random::Range(-3.0f, 8.0f));
        out.push_back(Random::value());
        const glm::vec3 p = Random::insideUnitSphere();
        out.insert(out.end(), {p.x, p.y, p.z});
    }
    return out;
}

TEST_F(RandomTest, IntRangeExcludesMaxAndReachesEveryOtherValue) {
    struct Case {
        int min, max;
    };
    for (const Case& c : {Case{0, 2}, Case{-3, 4}, Case{10, 11}, Case{-7, -1}, Case{0, 37}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::map<int, int> seen;
        for (int i = 0; i < kDraws; ++i) ++seen[Random::Range(c.min, c.max)];
        ASSERT_EQ(seen.size(), static_cast<size_t>(c.max - c.min));
        EXPECT_EQ(seen.begin()->first, c.min);
        EXPECT_EQ(seen.rbegin()->first, c.max - 1);
        // Loose evenness: a biased mapping (say, favouring the low end) falls well outside this.
        const double expected = static_cast<double>(kDraws) / (c.max - c.min);
        for (const auto& [v, n] : seen) {
            EXPECT_NEAR(n, expected, expected * 0.15) << "value " << v;
        }
    }
}

TEST_F(RandomTest, IntRangeSpanningAllIntsDoesNotOverflow) {
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(INT_MIN, INT_MAX);
        EXPECT_NE(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST_F(RandomTest, FloatRangeStaysWithinBothEndsAndSpreadsAcrossThem) {
    struct Case {
        float min, max;
    };
    const std::vector<Case> table = {{0.0f, 1.0f},   {-5.0f, 5.0f}, {0.1f, 0.3f},       {100.0f, 100.001f},
                                     {-2.0f, -1.0f}, {5.0f, 2.0f},  {-FLT_MAX, FLT_MAX}};
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        const float lo = std::min(c.min, c.max);
        const float hi = std::max(c.min, c.max);
        float smallest = hi, largest = lo;
        for (int i = 0; i < kDraws; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
        // Differences in double: for the widest range they do not fit a float.
        const double width = static_cast<double>(hi) - lo;
        EXPECT_LT(smallest - static_cast<double>(lo), width * 0.01);
        EXPECT_LT(static_cast<double>(hi) - largest, width * 0.01);
    }
}

// Each end comes up once in 2^24 draws, so these seeds were searched out: their first draw is the
// lowest or the highest the generator can give.
TEST_F(RandomTest, BothEndsOfTheFloatRangesAreReachable) {
    constexpr uint32_t kFirstDrawLowest = 68341133;
    constexpr uint32_t kFirstDrawHighest = 14784396;
    struct Case {
        float min, max;
    };
    // The last range is lopsided: computing min + (max - min) rounds to far more than max there.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{0.1f, 0.3f}, Case{5.0f, 2.0f}, Case{-1e30f, 1e-30f}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        Random::InitState(kFirstDrawLowest);
        EXPECT_EQ(Random::Range(c.min, c.max), c.min);
        Random::InitState(kFirstDrawHighest);
        EXPECT_EQ(Random::Range(c.min, c.max), c.max);
    }
    Random::InitState(kFirstDrawLowest);
    EXPECT_EQ(Random::value(), 0.0f);
    Random::InitState(kFirstDrawHighest);
    EXPECT_EQ(Random::value(), 1.0f);
}

TEST_F(RandomTest, ValueIsWithinZeroAndOneAndCentred) {
    double sum = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST_F(RandomTest, InsideUnitSphereFillsTheBallEvenly) {
    double sum_squared_length = 0.0;
    glm::dvec3 sum(0.0);
    int octants_seen = 0;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = Random::insideUnitSphere();
        const float squared_length = glm::dot(p, p);
        ASSERT_LE(squared_length, 1.0f);
        sum_squared_length += squared_length;
        sum += glm::dvec3(p);
        octants_seen |= 1 << ((p.x > 0) | (p.y > 0) << 1 | (p.z > 0) << 2);
    }
    EXPECT_EQ(octants_seen, 0xff);
    EXPECT_LT(glm::length(sum / static_cast<double>(kDraws)), 0.02);
    // A uniform ball has mean squared radius 3/5; points on the surface give 1, and a random direction
    // scaled by a uniform length gives 1/3.
    EXPECT_NEAR(sum_squared_length / kDraws, 0.6, 0.01);
}

TEST_F(RandomTest, SameSeedReplaysAndOtherSeedsDiffer) {
    Random::InitState(7);
    const std::vector<float> first = MixedSequence();
    Random::InitState(7);
    EXPECT_EQ(MixedSequence(), first);
    Random::InitState(8);
    EXPECT_NE(MixedSequence(), first);
    Random::InitState(0);
    EXPECT_NE(MixedSequence(), first);
}

TEST_F(RandomTest, EachWorldDrawsFromItsOwnGenerator) {
    Random::InitState(7);
    const std::vector<float> alone = MixedSequence();

    Random::InitState(7);
    std::vector<float> interleaved;
    {
        World other;  // current while it lives
        Random::InitState(7);
        interleaved = MixedSequence();
        EXPECT_EQ(interleaved, alone) << "a fresh world's draws start from its own seed";
    }
    EXPECT_EQ(MixedSequence(), alone) << "the other world's draws took nothing from this one";

    // Two worlds drawing at once on two threads each get the single-world sequence.
    std::vector<float> on_thread[2];
    std::thread threads[2];
    for (int i = 0; i < 2; ++i)
        threads[i] = std::thread([&on_thread, i] {
            World own;
            Random::InitState(7);
            on_thread[i] = MixedSequence();
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(on_thread[0], alone);
    EXPECT_EQ(on_thread[1], alone);
}

TEST_F(RandomTest, DegenerateRangesGiveMinAndStillUseOneDraw) {
    struct IntCase {
        int min, max;
    };
    for (const IntCase& c : {IntCase{5, 5}, IntCase{5, 3}, IntCase{-2, -9}, IntCase{INT_MAX, INT_MIN}}) {
        EXPECT_EQ(Random::Range(c.min, c.max), c.min) << c.min << ", " << c.max;
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(Random::Range(-0.0f, 0.0f), 0.0f);

    // A range retuned from empty to non-empty must not shift the draws that follow it in a replay.
    Random::InitState(99);
    Random::Range(4, 4);
    Random::Range(1.0f, 1.0f);
    const float after_degenerate = Random::value();
    Random::InitState(99);
    Random::Range(0, 10);
    Random::Range(0.0f, 1.0f);
    EXPECT_EQ(Random::value(), after_degenerate);
}

}  // namespace
}  // namespace platform
