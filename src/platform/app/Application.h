#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The running program as the game sees it, for the whole process.
class Application {
public:
    using UrlOpener = std::function<void(const std::string& url)>;

    // Hands an http, https or store link (market://, itms-apps://) to the installed opener: in the
    // window apps the browser or the store app. Anything else (file:, javascript:, a bare path,
    // control characters) is refused with an error line. Returns whether the link was handed on.
    // Until an app installs an opener a link is only logged ("OpenURL <link>"): headless runs and
    // tests never start a browser.
    static bool OpenURL(const std::string& url);
    // Replaces what accepted links are given to and returns the previous opener; an empty opener
    // goes back to logging links only.
    static UrlOpener SetUrlOpener(UrlOpener opener);
    // The system's opener (xdg-open, started without a shell), which the desktop window installs.
    // Where the network is held to loopback (NetPolicy) it opens only links to 127.0.0.1, ::1 or
    // localhost and logs a warning for any other.
    static UrlOpener SystemOpener();

    // The bundle identifier; set at start-up from the app's configuration.
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);

    // Debug tools (the daily reward's debug panel) act only in a debug build. Follows the build type
    // unless start-up says otherwise.
    static bool isDebugBuild();
    static void SetDebugBuild(bool debug);

    // Asks the app loop to end after the current frame.
    static void Quit();
    static bool quitRequested();

    // "Linux", "Android", "iOS", "macOS" or "Windows".
    static std::string_view platform();
    static bool isMobilePlatform();
};

}  // namespace platform
