// Downloads through libcurl against a server of the test's own on 127.0.0.1.
#include "platform/net/Web.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/WebFixture.h"

using namespace platform;

namespace {

TEST_F(WebTest, TextArrivesOnTheMainThreadAtAFrame) {
    server.Serve("/list.txt", "a;b\r\n");
    const auto request = Web::GetText(server.Url("/list.txt"));
    EXPECT_FALSE(request->isDone()) << "never completed inside the call";
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    EXPECT_TRUE(request->succeeded());
    // The body comes through byte for byte, with its line ending untouched.
    EXPECT_EQ(request->text(), "a;b\r\n");
}

// One way for a download to go wrong, with the words that the log must give as the reason.
struct Failure {
    const char* name;
    std::string path;      // served by the test server, or a whole address when it holds "://"
    size_t body_bytes;     // size of the body served at `path`
    const char* in_error;  // what the log line says
};

void PrintTo(const Failure& c, std::ostream* out) {
    *out << c.name;
}

class WebFailureTest : public WebTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(WebFailureTest, CompletesEmptyWithOneLogLine) {
    const Failure& f = GetParam();
    // Zero bytes means nothing is served, so a path on the test server is answered with 404 and a
    // whole address never concerns that server.
    if (f.body_bytes) server.Serve(f.path, std::string(f.body_bytes, 'x'));
    const std::string url = f.path.find("://") != std::string::npos ? f.path : server.Url(f.path);
    const auto request = Web::GetText(url);
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    EXPECT_FALSE(request->succeeded());
    EXPECT_TRUE(request->text().empty());
    // Exactly one line per failed download: neither silence nor a repeat for every frame waited.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Web: GET"), 1);
    EXPECT_TRUE(log.Contains(f.in_error)) << log.lines().back().text;
}

// The size case is one byte over the text limit of 65536, the smallest body that must fail. The
// two scheme cases are turned down for their scheme, whatever the address points to.
INSTANTIATE_TEST_SUITE_P(
    Downloads, WebFailureTest,
    ::testing::Values(Failure{"NotFound", "/missing", 0, "404"},
                      Failure{"OverTheListLimit", "/big", Web::kTextLimits.max_bytes + 1,
                              "larger than 65536"},
                      Failure{"FileScheme", "file:///etc/passwd", 0, "only http and https"},
                      Failure{"FtpScheme", "ftp://127.0.0.1/x", 0, "only http and https"},
                      // Test runs may reach nothing but the loopback address.
                      Failure{"BeyondLoopback", "http://192.0.2.1/list.txt", 0, "Couldn't connect"}),
    [](const auto& info) { return info.param.name; });

// The limit is inclusive: a body of exactly 65536 bytes still arrives whole.
TEST_F(WebTest, ListAtItsLimitArrives) {
    server.Serve("/full", std::string(Web::kTextLimits.max_bytes, 'x'));
    const auto request = Web::GetText(server.Url("/full"));
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->text().size(), Web::kTextLimits.max_bytes);
}

TEST_F(WebTest, PicturesMayBeLargerThanLists) {
    // Four times the text limit, 262144 bytes. The body is no real picture, which does not matter
    // here because bytes() returns what was received without decoding it.
    server.Serve("/picture.png", std::string(Web::kTextLimits.max_bytes * 4, 'x'), "image/png");
    const auto request = Web::GetImage(server.Url("/picture.png"));
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->bytes().size(), Web::kTextLimits.max_bytes * 4);
}

TEST_F(WebTest, AServerThatNeverAnswersTimesOut) {
    server.Hang("/slow");
    // Passes limits of its own in place of the presets, with a timeout of 0.3 to keep the wait
    // short.
    const auto request = Web::Get(server.Url("/slow"), {1024, 0.3});
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    EXPECT_FALSE(request->succeeded());
    EXPECT_TRUE(log.Contains("Timeout"));
}

TEST_F(WebTest, ACompletionNobodyWaitsForIsDropped) {
    server.Serve("/list.txt", "a;b");
    Web::GetText(server.Url("/list.txt"));  // the request is let go at once, as by a destroyed banner
    // Waiting until the server has seen the request makes sure that the download really started;
    // the frames after it leave time for its completion to turn up and be dropped without a
    // warning.
    StepUntil([&] { return server.requests().size() == 1; });
    Step(20);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(WebTest, WithoutATransportEveryDownloadFails) {
    // SetTransport returns the one it replaces. It is kept and put back at the end, or later tests
    // in the same process would have no transport.
    const auto transport = Web::SetTransport(nullptr);
    const auto request = Web::GetText(server.Url("/list.txt"));
    // One frame is enough, since there is no network to wait for. The checks that follow are
    // EXPECTs, so a failed one still reaches the line that restores the transport.
    Step();
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->succeeded());
    EXPECT_TRUE(server.requests().empty());
    Web::SetTransport(transport);
}

}  // namespace
