#include "AppOptions.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/app/CommandLineNumber.h"
#include "platform/gl/RenderScale.h"

namespace {

using platform::CommandLineNumber;

// Seconds of game time a screenshot waits or a benchmark runs: an hour is far past any of them, and a
// benchmark keeps every frame's time.
constexpr double kMaxSeconds = 3600.0;
// One physics step: a shorter benchmark would measure no frame.
constexpr double kMinBench = 0.02;
// The largest window side drivers give a GL framebuffer.
constexpr int kMaxWindowSide = 16384;
// The camera mounts of the cab: driving view, free cabin view, chase view, side view.
constexpr int kLastMount = 3;

bool Size(std::string_view text, int& width, int& height, std::string& error) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) {
        error = "--size needs WIDTHxHEIGHT, not \"" + std::string(text) + "\"";
        return false;
    }
    const auto w = CommandLineNumber::Whole("--size", text.substr(0, x), 1, kMaxWindowSide, error);
    const auto h =
        w ? CommandLineNumber::Whole("--size", text.substr(x + 1), 1, kMaxWindowSide, error) : std::nullopt;
    if (!h) return false;
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

// Only the form is checked here; main holds the line and mission to the game's content.
bool Demo(std::string_view text, AppOptions::Demo& demo, std::string& error) {
    constexpr int64_t kIntMax = std::numeric_limits<int>::max();
    const size_t colon = text.find(':');
    const auto line = CommandLineNumber::Whole("--demo", text.substr(0, colon), 1, kIntMax, error);
    if (!line) return false;
    demo.line = static_cast<int>(*line);
    if (colon == std::string_view::npos) return true;
    const auto mission = CommandLineNumber::Whole("--demo", text.substr(colon + 1), 0, kIntMax, error);
    demo.mission = static_cast<int>(mission.value_or(0));
    return mission.has_value();
}

// `value` as a whole number of `flag` from `min` to `max` into `out`.
template <class T>
bool Whole(std::string_view flag, std::string_view value, int64_t min, int64_t max, std::optional<T>& out,
           std::string& error) {
    const auto number = CommandLineNumber::Whole(flag, value, min, max, error);
    if (number) out = static_cast<T>(*number);
    return number.has_value();
}

// `value` as a number of `flag` from `min` to `max` into `out`.
bool Real(std::string_view flag, std::string_view value, double min, double max, double& out,
          std::string& error) {
    const auto number = CommandLineNumber::Real(flag, value, min, max, error);
    if (number) out = *number;
    return number.has_value();
}

// "auto", or a fixed share of the window's resolution.
bool RenderScale(std::string_view value, float& out, std::string& error) {
    if (value == "auto") {
        out = 0.0f;
        return true;
    }
    double scale = 0.0;
    if (!Real("--render-scale", value, platform::RenderScale::kMinScale, 1.0, scale, error)) return false;
    out = static_cast<float>(scale);
    return true;
}

}  // namespace

const char* AppOptions::Usage() {
    return "usage: metro [--data-dir DIR] [--seed N] [--size WxH] [--fullscreen] [--gles] [--demo "
           "LINE[:MISSION]]\n"
           "             [--screenshot FILE --after SECONDS] [--bench SECONDS [--bench-skip SECONDS]]\n"
           "             [--mute] [--volume V] [--scene NAME] [--view MOUNT] [--on-foot]\n"
           "             [--click PATH]... [--render-scale auto|S]\n";
}

bool AppOptions::Parse(int argc, char** argv, AppOptions& out, std::string& error) {
    bool after_given = false;
    bool skip_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const bool takes_value = flag == "--data-dir" || flag == "--seed" || flag == "--size" ||
                                 flag == "--demo" || flag == "--screenshot" || flag == "--after" ||
                                 flag == "--scene" || flag == "--bench" || flag == "--bench-skip" ||
                                 flag == "--view" || flag == "--volume" || flag == "--click" ||
                                 flag == "--render-scale";
        if (takes_value && i + 1 >= argc) {
            error = std::string(flag) + " needs a value";
            return false;
        }
        const std::string_view value = takes_value ? argv[++i] : "";
        bool ok = true;
        if (flag == "--data-dir") {
            out.data_dir = value;
        } else if (flag == "--seed") {
            ok = Whole(flag, value, 0, UINT32_MAX, out.seed, error);
        } else if (flag == "--size") {
            ok = Size(value, out.app.window.width, out.app.window.height, error);
        } else if (flag == "--fullscreen") {
            out.app.window.fullscreen = true;
        } else if (flag == "--gles") {
            out.app.window.gles = true;
        } else if (flag == "--demo") {
            // Given, not defaulted: clang 14 takes a nested struct with member initialisers for one
            // that cannot be made without arguments.
            ok = ::Demo(value, out.demo.emplace(AppOptions::Demo{}), error);
        } else if (flag == "--screenshot") {
            out.app.screenshot = std::string(value);
        } else if (flag == "--after") {
            ok = Real(flag, value, 0.0, kMaxSeconds, out.app.screenshot_after, error);
            after_given = true;
        } else if (flag == "--bench") {
            ok = Real(flag, value, kMinBench, kMaxSeconds, out.app.bench, error);
        } else if (flag == "--bench-skip") {
            ok = Real(flag, value, 0.0, kMaxSeconds, out.app.bench_skip, error);
            skip_given = true;
        } else if (flag == "--on-foot") {
            out.on_foot = true;
        } else if (flag == "--mute") {
            out.app.mute = true;
        } else if (flag == "--scene") {
            out.scene = value;
        } else if (flag == "--volume") {
            ok = Real(flag, value, 0.0, 1.0, out.volume.emplace(), error);
        } else if (flag == "--click") {
            out.clicks.emplace_back(value);
        } else if (flag == "--render-scale") {
            ok = RenderScale(value, out.app.render_scale, error);
        } else if (flag == "--view") {
            ok = Whole(flag, value, 0, kLastMount, out.view, error);
        } else {
            error = "unknown option " + std::string(flag);
            return false;
        }
        if (!ok) return false;
    }
    if (after_given && out.app.screenshot.empty()) {
        error = "--after goes with --screenshot";
        return false;
    }
    if (skip_given && out.app.bench <= 0.0) {
        error = "--bench-skip goes with --bench";
        return false;
    }
    if (out.app.bench > 0.0 && !out.app.screenshot.empty()) {
        error = "--bench and --screenshot are different runs";
        return false;
    }
    return true;
}
