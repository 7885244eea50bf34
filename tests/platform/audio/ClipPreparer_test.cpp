// Clips made ahead of their first play on a worker thread: each is made once, whoever reads it first,
// and the samples are the ones its maker gives.
#include "platform/audio/ClipPreparer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace platform;

namespace {

// An on-demand clip of `count` samples of `value` that counts how often it is made; slow enough
// that readers on other threads meet it half made.
std::shared_ptr<AudioClip> Counted(std::atomic<int>& makes, float value, size_t count = 100) {
    return std::make_shared<AudioClip>("counted", count, [&makes, value, count] {
        ++makes;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::vector<float>(count, value);
    });
}

TEST(ClipPreparer, MakesEachClipOnceWhileTheMainThreadReadsItToo) {
    std::atomic<int> makes_a = 0, makes_b = 0;
    const auto a = Counted(makes_a, 0.25f);
    const auto b = Counted(makes_b, 0.5f);
    {
        ClipPreparer preparer;
        preparer.Start({a, b});
        // Read at once: the worker is making `a` (this waits for it) or has not reached `b` yet.
        EXPECT_EQ(b->samples(), std::vector<float>(100, 0.5f));
        EXPECT_EQ(a->samples(), std::vector<float>(100, 0.25f));
    }
    EXPECT_EQ(makes_a, 1);
    EXPECT_EQ(makes_b, 1);
}

TEST(ClipPreparer, WaitReturnsWithEveryClipMade) {
    std::atomic<int> makes = 0;
    const std::vector<std::shared_ptr<const AudioClip>> clips = {Counted(makes, 0.1f), Counted(makes, 0.2f)};
    ClipPreparer preparer;
    preparer.Start(clips);
    preparer.Wait();
    for (const auto& clip : clips) EXPECT_TRUE(clip->made());
    EXPECT_EQ(makes, 2);
}

TEST(ClipPreparer, LeavesMadeAndMissingClipsAlone) {
    std::atomic<int> makes = 0;
    const auto made = Counted(makes, 0.1f);
    made->samples();
    const auto plain = std::make_shared<AudioClip>("plain", std::vector<float>(10, 0.3f));
    ClipPreparer preparer;
    preparer.Start({made, plain, nullptr});
    preparer.Wait();
    EXPECT_EQ(makes, 1);
    EXPECT_EQ(plain->samples(), std::vector<float>(10, 0.3f));
}

TEST(AudioClip, ManyThreadsReadingAtOnceMakeItOnce) {
    std::atomic<int> makes = 0;
    const auto clip = Counted(makes, 0.75f, 1000);
    std::vector<std::thread> readers;
    std::atomic<int> right = 0;
    for (int i = 0; i < 8; ++i)
        readers.emplace_back([&] {
            if (clip->samples() == std::vector<float>(1000, 0.75f)) ++right;
        });
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(makes, 1);
    EXPECT_EQ(right, 8);
    EXPECT_EQ(clip->sampleCount(), 1000u);
}

TEST(AudioClip, ReleaseLetsOnlyAnOnDemandClipGoAndItIsMadeAgainTheSame) {
    std::atomic<int> makes = 0;
    const auto lazy = Counted(makes, 0.5f);
    lazy->ReleaseSamples();
    EXPECT_EQ(makes, 0) << "releasing what was never made makes nothing";
    const std::vector<float> first = lazy->samples();
    lazy->ReleaseSamples();
    EXPECT_FALSE(lazy->made());
    EXPECT_EQ(lazy->samples(), first);
    EXPECT_EQ(makes, 2);

    const auto plain = std::make_shared<AudioClip>("plain", std::vector<float>(10, 0.3f));
    plain->ReleaseSamples();
    EXPECT_TRUE(plain->made());
    EXPECT_EQ(plain->samples(), std::vector<float>(10, 0.3f));
}

}  // namespace
