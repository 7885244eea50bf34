// The queue that hands other threads' replies to the main thread, at the start of a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/core/Time.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class MainThreadQueueTest : public WorldTest {
protected:
    MainThreadQueue& queue = world.Service<MainThreadQueue>();
};

// A reply that posts a follow-up (a download that starts the next one) must not run the follow-up in
// the same pass: a chain that keeps posting would otherwise hold the frame forever.
TEST_F(MainThreadQueueTest, CallsPostedWhileRunningWaitForTheNextFrame) {
    std::vector<std::string> ran;
    queue.Post([this, &ran] {
        ran.push_back("reply@" + std::to_string(Time::frameCount()));
        queue.Post([&ran] { ran.push_back("follow-up@" + std::to_string(Time::frameCount())); });
    });
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"reply@1"}));
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"reply@1", "follow-up@2"}));
}

}  // namespace
