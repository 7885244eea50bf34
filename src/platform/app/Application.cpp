#include "platform/app/Application.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/app/Subprocess.h"
#include "platform/core/EchoedText.h"
#include "platform/core/Log.h"
#include "platform/net/NetPolicy.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace platform {

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

struct ApplicationState {
    std::string identifier = "com.metrodriver.game";
    bool debug_build = kDebugBuild;
    bool quit_requested = false;
    Application::UrlOpener opener;
};

ApplicationState& State() {
    // Process-wide: the app's identity, its link opener and a request to quit belong to the one
    // program, set up at its start, not to a run.
    static ApplicationState state;
    return state;
}

// The host of an accepted link: what follows "//" up to the port, path, query or fragment, after any
// user part; an IPv6 address keeps its brackets.
std::string_view HostOf(std::string_view url) {
    std::string_view rest = url.substr(url.find("//") + 2);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    if (rest.starts_with('[')) return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find(':'));
}

void OpenWithSystem(const std::string& url) {
    if (!NetPolicy::AllowsHost(HostOf(url))) {
        Log::Warning("OpenURL: " + url + " not opened: this run reaches loopback addresses only");
        return;
    }
#ifdef __EMSCRIPTEN__
    // A page starts no programs: the browser app installs the page's own opener instead.
    Log::Warning("OpenURL: no opener installed for " + url);
#else
    const pid_t pid = Subprocess::Spawn({"xdg-open", url});
    if (pid > 0) Subprocess::ReapInBackground(pid);
#endif
}

// Takes an unsigned char because a plain char may be signed: the bytes of UTF-8 text would then be
// negative and pass as below 0x20.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// Schemes the game has a reason to open: web pages, and store pages of the maker's games.
bool IsOpenable(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return IsControl(c); })) return false;
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    // Schemes are case-insensitive, so "HTTPS" has to match the lower-case list.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 4> kSchemes{"http", "https", "market", "itms-apps"};
    if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end()) return false;
    // Each of them names a host (or a store page) right after "//".
    const std::string_view rest = url.substr(colon + 1);
    return rest.size() > 2 && rest.starts_with("//") && rest[2] != '/';
}

}  // namespace

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenable(url)) {
        // Refused links are outside input: keep them from breaking or forging log lines.
        Log::Error("OpenURL refused " + EchoedText::Quoted(url) + ": only http, https and store links are opened");
        return false;
    }
    Log::Info("OpenURL " + url);
    if (State().opener) State().opener(url);
    return true;
}

Application::UrlOpener Application::SystemOpener() {
    return OpenWithSystem;
}

Application::UrlOpener Application::SetUrlOpener(UrlOpener opener) {
    return std::exchange(State().opener, std::move(opener));
}

const std::string& Application::identifier() {
    return State().identifier;
}
void Application::SetIdentifier(std::string identifier) {
    State().identifier = std::move(identifier);
}

bool Application::isDebugBuild() {
    return State().debug_build;
}
void Application::SetDebugBuild(bool debug) {
    State().debug_build = debug;
}

void Application::Quit() {
    State().quit_requested = true;
}
bool Application::quitRequested() {
    return State().quit_requested;
}

std::string_view Application::platform() {
#if defined(__ANDROID__)
    // The order matters: iOS has to be tested before the general Apple case, and Android must not
    // fall through to the Linux default.
    return "Android";
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return "iOS";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__EMSCRIPTEN__)
    return "Web";
#else
    return "Linux";
#endif
}

bool Application::isMobilePlatform() {
    const std::string_view name = platform();
    return name == "Android" || name == "iOS";
}

}  // namespace platform
