// Which links leave the game, and that they leave it as given.
#include "platform/app/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/net/NetPolicy.h"
#include "support/FakeSystemOpener.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Catches what would be opened and puts the system opener back afterwards.
class OpenUrlTest : public ::testing::Test {
protected:
    // SetUrlOpener returns the opener it replaces, which is kept for the destructor. The new one
    // captures `this`, so it must not stay installed after the fixture is gone. `opened` is
    // declared before `previous_` and is therefore ready before the opener can be called.
    OpenUrlTest()
        : previous_(Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); })) {}
    ~OpenUrlTest() override { Application::SetUrlOpener(std::move(previous_)); }

    LogCapture log;
    std::vector<std::string> opened;

private:
    Application::UrlOpener previous_;
};

class AcceptedUrlTest : public OpenUrlTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(AcceptedUrlTest, IsHandedOnUnchanged) {
    EXPECT_TRUE(Application::OpenURL(GetParam()));
    // Comparing the whole list checks that the opener ran exactly once and that the text was not
    // changed, not even the upper-case scheme or the spaces.
    EXPECT_EQ(opened, std::vector<std::string>{GetParam()});
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Links, AcceptedUrlTest,
    ::testing::Values("https://play.google.com/store/apps/details?id=com.example.game", "http://example.com",
                      "HTTPS://EXAMPLE.COM/Privacy", "market://details?id=com.example.game",
                      "itms-apps://itunes.apple.com/app/id123456",
                      // Share texts are not escaped; spaces are the browser's to handle.
                      "https://vk.com/share.php?title=Metro Driver&url=x",
                      // Shell syntax means nothing without a shell.
                      "https://example.com/?q=$(touch pwned);`reboot`|cat&&rm -rf ~ 'a\"b"));

class RefusedUrlTest : public OpenUrlTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RefusedUrlTest, IsRefusedWithAnErrorLine) {
    EXPECT_FALSE(Application::OpenURL(GetParam()));
    EXPECT_TRUE(opened.empty());
    // This has to be an ASSERT: the next line reads the last log line, which must exist.
    ASSERT_EQ(log.Count(LogLevel::Error, "OpenURL refused"), 1);
    // One of the addresses contains a line break; it must not split the error into two log lines.
    EXPECT_EQ(log.lines().back().text.find('\n'), std::string::npos);
}

// Besides foreign schemes, this covers near misses of the accepted form: no scheme, a single
// slash, nothing between the slashes and the path, and text in front of the scheme.
INSTANTIATE_TEST_SUITE_P(Links, RefusedUrlTest,
                         ::testing::Values("", "file:///etc/passwd", "javascript:alert(1)", "example.com",
                                           "ftp://example.com/file", "https:/example.com",
                                           "https:///etc/passwd", "https://", "--help https://example.com",
                                           "xdg-open://x",
                                           "https://example.com/\nOpenURL https://evil.example"));

// A program that installs no opener (metro-sim, every test) only logs the links: nothing starts
// the system's browser, whatever a scene's buttons open.
TEST(UrlOpener, WithoutOneInstalledALinkIsOnlyLogged) {
    const FakeSystemOpener system;
    LogCapture log;
    EXPECT_TRUE(Application::OpenURL("https://example.com/privacy"));
    EXPECT_TRUE(log.Contains("OpenURL https://example.com/privacy"));
    EXPECT_TRUE(system.Started(1).empty());
}

// The window's opener held to loopback, as every test run holds the network: only links to this
// machine reach the system.
TEST(UrlOpener, TheSystemOpenerHeldToLoopbackOpensOnlyLinksToThisMachine) {
    const FakeSystemOpener system;
    const auto previous = Application::SetUrlOpener(Application::SystemOpener());
    const bool was_loopback_only = NetPolicy::loopbackOnly();
    NetPolicy::SetLoopbackOnly(true);
    LogCapture log;
    const struct {
        std::string link;
        bool opened;
    } cases[] = {
        {"http://127.0.0.1:8080/page", true},
        {"http://localhost/page", true},
        {"http://[::1]:9000/", true},
        {"https://user@127.0.0.2/x", true},
        {"https://example.com/privacy", false},
        {"https://127.0.0.1.example.com/", false},
        {"https://127.0.0.1@example.com/", false},
        {"market://details?id=com.example.game", false},
        {"http://10.0.0.1/", false},
    };
    std::vector<std::string> wanted;
    for (const auto& c : cases) {
        EXPECT_TRUE(Application::OpenURL(c.link)) << c.link;
        if (c.opened) wanted.push_back(c.link);
        EXPECT_EQ(log.Count(LogLevel::Warning, c.link + " not opened"), c.opened ? 0 : 1) << c.link;
    }
    std::vector<std::string> started = system.Started(wanted.size());
    std::sort(started.begin(), started.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(started, wanted);
    NetPolicy::SetLoopbackOnly(was_loopback_only);
    Application::SetUrlOpener(previous);
}

}  // namespace
