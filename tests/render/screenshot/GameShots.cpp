#include "GameShots.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace {

// The game's exit code when it could not open a window or GL context.
constexpr int kNoWindow = 3;

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

std::string GameShots::Launcher() {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return "";
    if (OnPath("xvfb-run")) return "xvfb-run -a -s '-screen 0 1280x720x24' ";
    return "SDL_VIDEODRIVER=offscreen ";
}

const SavedImage& GameShots::Take(const Request& request, int allowed_code) {
    if (auto it = shots_.find(request); it != shots_.end()) return it->second;
    // One folder a test process: runs of the suite side by side must not read each other's pictures.
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("metro-render-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string name = request.scene + "-" + std::to_string(request.width) + "x" +
                       std::to_string(request.height) + "-s" + std::to_string(request.seed);
    // The flags go into the name too, so each run keeps its own file.
    for (const char c : request.flags) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    name += ".png";
    const std::filesystem::path png = dir / name;
    std::filesystem::remove(png);
    const std::string command = Launcher() + "'" + METRO_BINARY + "' --scene " + request.scene + " --size " +
                                std::to_string(request.width) + "x" + std::to_string(request.height) +
                                " --screenshot '" + png.string() + "' --after " +
                                std::to_string(request.after) + " --seed " + std::to_string(request.seed) +
                                " --mute --data-dir '" + (dir / "data").string() + "' " + request.flags;
    const int status = std::system(command.c_str());
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    SavedImage& shot = shots_[request];
    codes_[request] = code;
    if (code == kNoWindow) {
        no_display_ = true;
        return shot;
    }
    if (code != 0 && code == allowed_code) return shot;
    EXPECT_EQ(code, 0) << command;
    shot = SavedImage::Load(png.string());
    EXPECT_FALSE(shot.empty()) << "no readable screenshot at " << png;
    if (!shot.empty()) {
        EXPECT_EQ(shot.width(), request.width);
        EXPECT_EQ(shot.height(), request.height);
    }
    return shot;
}
