// Network time against SNTP responders of the test's own on 127.0.0.1, through the clock text.
#include "platform/net/SntpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/net/NetPolicy.h"
#include "platform/ui/Text.h"
#include "services/Qor/Utils/ClockText.h"
#include "services/Qor/Utils/WallClock.h"
#include "support/LoopbackSntpServer.h"
#include "support/WebFixture.h"

using namespace std::chrono;
using namespace std::chrono_literals;
using platform::GameObject;
using platform::SntpClient;
using Qor::Utils::ClockText;
using Qor::Utils::TypeTime;
using Qor::Utils::WallClock;

namespace {

// A whole second, so the seconds shown by WallClock::Format lose nothing. It lies before the wrap
// of 2036, so its stamp still has the top bit set.
const system_clock::time_point kKnown = sys_days{2031y / 3 / 14} + 15h + 9min + 26s;

class SntpTest : public WebTest {
protected:
    // Makes a client on an object of its own, pointed at the test's responder. The caller passes
    // the port because each LoopbackSntpServer reports its own.
    SntpClient* Client(int port, float timeout = 2.0f) {
        auto* client = GameObject::Create("net time")->AddComponent<SntpClient>();
        client->server = "127.0.0.1";
        client->port = port;
        client->timeout_seconds = timeout;
        return client;
    }
    // Builds the clock with its Text on the same object and keeps that Text in the fixture for the
    // test to read. The ConstructionScope lasts until the return, so it also covers the writes to
    // currentType and netTime; RunMethod is left to the test.
    ClockText* Clock(TypeTime type, SntpClient* client) {
        platform::World::ConstructionScope scope(world);
        GameObject* object = GameObject::Create("clock");
        text = object->AddComponent<platform::Text>();
        auto* clock = object->AddComponent<ClockText>();
        clock->currentType = type;
        clock->netTime = client;
        return clock;
    }
    // Null until Clock() has run; the object it made owns the component.
    platform::Text* text = nullptr;
};

TEST_F(SntpTest, TellsTheServersTimeCorrectedForTheTrip) {
    const LoopbackSntpServer server(kKnown);
    // Stays false, so nothing cuts the exchange short. Exchange hands its answer straight back,
    // and no world steps are needed.
    const std::atomic<bool> stop{false};
    const SntpClient::Answer answer = SntpClient::Exchange("127.0.0.1", server.port(), 2.0f, stop);
    ASSERT_TRUE(answer.ok) << answer.error;
    // The difference is taken without its sign, so a time told too early fails just like one told
    // too late.
    EXPECT_LE(abs(answer.utc - kKnown), 50ms);
}

// Stamps count seconds from 1900 in 32 bits and wrap round in February 2036; a time after that is
// told with the top bit clear.
TEST_F(SntpTest, TimesAfterTheStampsWrapReadInTheNextEra) {
    // The first whole second of the next era (its very start is a stamp of 0, which means no time).
    const system_clock::time_point times[] = {sys_days{2036y / 2 / 7} + 6h + 28min + 17s,
                                              sys_days{2040y / 5 / 1} + 12h, sys_days{2099y / 12 / 31} + 0h};
    // The first time is 2^32 + 1 seconds after 1900, which leaves a stamp of 1. The last is still
    // under 2^31 seconds past the wrap, so its top bit is clear too.
    for (const system_clock::time_point when : times) {
        SCOPED_TRACE(WallClock::Format(when));
        const LoopbackSntpServer server(when);
        const std::atomic<bool> stop{false};
        const SntpClient::Answer answer = SntpClient::Exchange("127.0.0.1", server.port(), 2.0f, stop);
        ASSERT_TRUE(answer.ok) << answer.error;
        EXPECT_LE(abs(answer.utc - when), 50ms);
    }
}

// What a server sends as its stamp (seconds since 1900 in the high half), and what is made of it.
TEST_F(SntpTest, AnswersNoClockCouldReadAreRefused) {
    // 2208988800 is the number of seconds from 1900 to 1970. The cast to 64 bits comes before the
    // shift, which leaves the low half, the fraction, at zero.
    const auto since_1900 = [](system_clock::time_point t) {
        return static_cast<uint64_t>(duration_cast<seconds>(t.time_since_epoch()).count() + 2208988800ll) << 32;
    };
    // Each error is only the end of the message; the part naming the server is put in front at the
    // check. In the last case 0x7fffffff is the largest count with a clear top bit, so it reads as
    // 2^32 + 2147483647 seconds after 1900.
    const struct {
        const char* name;
        uint64_t stamp;
        std::string error;
    } cases[] = {
        {"no time at all", 0, "sent no time"},
        {"1970, a clock never set", since_1900(system_clock::time_point{}), "told an impossible time"},
        {"1999", since_1900(sys_days{1999y / 6 / 1}), "told an impossible time"},
        {"the era's last day, 2104", 0x7fffffffull << 32, "told an impossible time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Given a raw 64-bit stamp instead of a time, which lets the test send values that no
        // sensible time would produce.
        const LoopbackSntpServer server(c.stamp);
        const std::atomic<bool> stop{false};
        const SntpClient::Answer answer = SntpClient::Exchange("127.0.0.1", server.port(), 2.0f, stop);
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.error, "Network time: the time server 127.0.0.1 " + c.error);
    }
}

TEST_F(SntpTest, InternetModeShowsTheNetworkTime) {
    const LoopbackSntpServer server(kKnown);
    ClockText* clock = Clock(TypeTime::internet, Client(server.port()));
    clock->RunMethod();
    // The answer arrives while the world is stepped, so the text is polled until something is
    // written.
    ASSERT_TRUE(StepUntil([&] { return !text->text.empty(); }));
    EXPECT_EQ(text->text, "Network time (UTC+0) = " + WallClock::Format(kKnown));
}

TEST_F(SntpTest, AllModeAddsLocalTimeAndLogsTheConnection) {
    const LoopbackSntpServer server(kKnown);
    ClockText* clock = Clock(TypeTime::all, Client(server.port()));
    clock->RunMethod();
    // Waits for the text and the log line together, so the test does not depend on which comes
    // first.
    ASSERT_TRUE(StepUntil([&] { return !text->text.empty() && log.Contains("Connection: "); }));
    // The local line is worked out with FromUtc, so the test holds in whatever time zone it runs.
    EXPECT_EQ(text->text, "Network time (UTC+0) = " + WallClock::Format(kKnown) +
                              "\nTo local time = " + WallClock::Format(WallClock::FromUtc(kKnown)));
    EXPECT_TRUE(log.Contains("Connection: True"));
}

TEST_F(SntpTest, ASilentServerGivesTheErrorTextAfterTheTimeout) {
    const LoopbackSntpServer server(kKnown, /*silent=*/true);
    // A timeout of 0.3 seconds in place of 2 keeps the wait short. In this mode a failure leaves
    // the error alone in the text, without a local time line.
    ClockText* clock = Clock(TypeTime::all, Client(server.port(), 0.3f));
    clock->RunMethod();
    ASSERT_TRUE(StepUntil([&] { return !text->text.empty() && log.Contains("Connection: "); }));
    EXPECT_EQ(text->text, "Network time: no answer from the time server 127.0.0.1");
    EXPECT_TRUE(log.Contains("Connection: False"));
}

TEST_F(SntpTest, ServersBeyondLoopbackAreNotAskedInTestRuns) {
    const std::atomic<bool> stop{false};
    // The address is from a range reserved for documentation. The exact message matters, as a mere
    // timeout would read "no answer".
    const SntpClient::Answer answer = SntpClient::Exchange("192.0.2.1", 123, 2.0f, stop);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.error, "Network time: the time server 192.0.2.1 is not reachable here");
}

TEST_F(SntpTest, RepliesForADestroyedClientAreDropped) {
    const LoopbackSntpServer server(kKnown);
    SntpClient* client = Client(server.port());
    bool replied = false;
    client->RequestUtcTime([&](bool, const std::string&, system_clock::time_point) { replied = true; });
    // Destroyed right after asking, while the request is still under way.
    world.DestroyImmediate(client->gameObject());
    // Waits for the responder to have answered, then takes ten more steps to give that reply time
    // to reach the callback. Checked at once, the flag would be false simply because nothing had
    // come yet.
    StepUntil([&] { return server.answered() == 1; });
    Step(10);
    EXPECT_FALSE(replied);
}

}  // namespace
