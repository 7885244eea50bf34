#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "SavedImage.h"

// Runs the built game for screenshots and keeps each one for the rest of the test program. With no
// display it starts the game under xvfb-run, and without that on SDL's off-screen video driver;
// when none of these gives the game a window, noDisplay() turns true and the program reports the
// tests as skipped.
class GameShots {
public:
    struct Request {
        std::string scene;
        int width = 1280;
        int height = 720;
        double after = 1.0;
        // More of the game's flags, as typed (a demo run, a camera mount).
        std::string flags = "";
        uint32_t seed = 1;
        bool operator<(const Request& o) const {
            return std::tie(scene, width, height, after, flags, seed) <
                   std::tie(o.scene, o.width, o.height, o.after, o.flags, o.seed);
        }
    };

    // The game's exit code when it has no scene of the requested name.
    static constexpr int kUnknownScene = 4;

    // Empty when the game failed (the failure is recorded unless `allowed_code` was the reason) or
    // had no display.
    static const SavedImage& Take(const Request& request, int allowed_code = 0);
    // How the game ended for that request (after Take).
    static int ExitCode(const Request& request) { return codes_[request]; }
    static bool noDisplay() { return no_display_; }

private:
    static std::string Launcher();

    static inline std::map<Request, SavedImage> shots_;
    static inline std::map<Request, int> codes_;
    static inline bool no_display_ = false;
};
