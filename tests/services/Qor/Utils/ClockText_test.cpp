/*
 * Checks how a clock component turns local time or a network reply into the text it shows. The
 * fixture builds each clock with a fake network client that stores the callbacks, so a test first
 * calls RunMethod and then answers by calling the stored callback itself. That split lets the
 * tests look at the text before a reply, after a success or failure, and after the clock is
 * destroyed. The local zone is pinned to US Eastern for the whole fixture, so converted times have
 * one fixed answer.
 */
#include "services/Qor/Utils/ClockText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ScopedTimeZone.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "services/Qor/Utils/WallClock.h"
#include "support/WorldFixture.h"

namespace Qor::Utils {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using platform::GameObject;
using platform::LogLevel;
using platform::Text;

// Keeps every request so the test decides when, and how, each one is answered.
class FakeNetTimeClient : public platform::NetTimeClient {
public:
    void RequestUtcTime(TimeReply on_reply) override { time_requests.push_back(std::move(on_reply)); }
    void CheckConnection(ConnectionReply on_reply) override {
        connection_requests.push_back(std::move(on_reply));
    }
    // Callbacks stay here after they are called, in request order, so a test can answer the same
    // request twice, once with success and once with failure.
    std::vector<TimeReply> time_requests;
    std::vector<ConnectionReply> connection_requests;
};

const WallClock::TimePoint kUtc = sys_days{2026y / 12 / 22} + 20h + 33min + 38s;

class ClockTextTest : public WorldTest {
protected:
    // The construction scope lasts until Make returns, so the mode, run type and client are set
    // before the clock wakes. With the default run type None, nothing happens until the test calls
    // RunMethod.
    ClockText* Make(TypeTime type, RunType run = RunType::None) {
        platform::World::ConstructionScope scope(world);
        GameObject* object = GameObject::Create("clock");
        own_text = object->AddComponent<Text>();
        auto* clock = object->AddComponent<ClockText>();
        clock->currentType = type;
        clock->Run = run;
        clock->netTime = client;
        return clock;
    }

    const test::ScopedTimeZone eastern{test::kEastern};
    // Make hands over whatever this holds at the time, so a test that sets it to null beforehand
    // gets a clock without a client.
    FakeNetTimeClient* client = GameObject::Create("net time")->AddComponent<FakeNetTimeClient>();
    Text* own_text = nullptr;
};

TEST_F(ClockTextTest, LocalModeWritesTheLocalTimeIntoItsOwnText) {
    Make(TypeTime::local)->RunMethod();
    const std::string prefix = "Local time = ";
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // starts-with check.
    ASSERT_EQ(own_text->text.rfind(prefix, 0), 0u) << own_text->text;
    const auto shown = WallClock::Parse(own_text->text.substr(prefix.size()));
    ASSERT_TRUE(shown) << own_text->text;
    // Local, not UTC: the zone is hours away from UTC, the slack only covers a second boundary.
    EXPECT_LE(abs(WallClock::Now() - *shown), 2s) << own_text->text;
}

TEST_F(ClockTextTest, AGivenTextIsWrittenInsteadOfItsOwn) {
    ClockText* clock = Make(TypeTime::local);
    Text* panel = GameObject::Create("panel")->AddComponent<Text>();
    clock->TimeText = panel;
    clock->RunMethod();
    EXPECT_NE(panel->text, "");
    EXPECT_EQ(own_text->text, "");
}

TEST_F(ClockTextTest, InternetModeShowsEachReplyWhenItArrives) {
    ClockText* clock = Make(TypeTime::internet);
    // The marker text shows that RunMethod leaves the display alone until the reply comes.
    own_text->text = "before";
    clock->RunMethod();
    ASSERT_EQ(client->time_requests.size(), 1u);
    EXPECT_EQ(own_text->text, "before");
    EXPECT_TRUE(client->connection_requests.empty());

    // The extra 300 ms must not show: the text stops at whole seconds.
    client->time_requests[0](true, "", kUtc + 300ms);
    EXPECT_EQ(own_text->text, "Network time (UTC+0) = 12/22/2026 20:33:38");

    clock->RunMethod();
    // On failure the time is ignored and the client's message is shown as it stands.
    client->time_requests[1](false, "Timed out after 5 s", {});
    EXPECT_EQ(own_text->text, "Timed out after 5 s");
}

TEST_F(ClockTextTest, AllModeShowsUtcAndLocalAndLogsTheConnection) {
    Make(TypeTime::all)->RunMethod();
    ASSERT_EQ(client->time_requests.size(), 1u);
    ASSERT_EQ(client->connection_requests.size(), 1u);

    // In December Eastern time is UTC-5, so 20:33:38 UTC becomes 15:33:38 on the second line.
    client->time_requests[0](true, "", kUtc);
    EXPECT_EQ(own_text->text,
              "Network time (UTC+0) = 12/22/2026 20:33:38\nTo local time = 12/22/2026 15:33:38");
    client->time_requests[0](false, "No route to host", {});
    EXPECT_EQ(own_text->text, "No route to host");

    client->connection_requests[0](true);
    client->connection_requests[0](false);
    EXPECT_EQ(log.Count(LogLevel::Info, "Connection: True"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Connection: False"), 1);
}

TEST_F(ClockTextTest, WithoutAClientTheNetworkModesShowTheFailureText) {
    client = nullptr;
    for (const TypeTime type : {TypeTime::internet, TypeTime::all}) {
        Make(type)->RunMethod();
        EXPECT_EQ(own_text->text, ClockText::kNoClientError) << static_cast<int>(type);
    }
    // A missing client is reported in the text alone, not as a logged error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ClockTextTest, PeriodicRunsAskAgainWithoutWaitingAndLateRepliesStillLand) {
    Make(TypeTime::internet, RunType::Periodically);
    // Three requests in 2.5 seconds mean that runs go on while earlier ones are still unanswered.
    // The oldest reply is then accepted although two newer requests are pending.
    StepSeconds(2.5);
    ASSERT_EQ(client->time_requests.size(), 3u);
    client->time_requests[0](true, "", kUtc);
    EXPECT_EQ(own_text->text, "Network time (UTC+0) = 12/22/2026 20:33:38");
}

TEST_F(ClockTextTest, AReplyAfterTheClockIsGoneChangesNothing) {
    ClockText* clock = Make(TypeTime::internet);
    clock->RunMethod();
    world.DestroyImmediate(clock->gameObject());
    // The stored callback outlives the clock, so it has to notice that its target is gone instead
    // of writing through a dangling pointer.
    client->time_requests[0](true, "", kUtc);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace Qor::Utils
