#include "AppOptions.h"

#include <charconv>
#include <string_view>

namespace {

template <class T>
bool Number(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool Size(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    return x != std::string_view::npos && Number(text.substr(0, x), width) &&
           Number(text.substr(x + 1), height) && width > 0 && height > 0;
}

bool Demo(std::string_view text, AppOptions::Demo& demo) {
    const size_t colon = text.find(':');
    if (!Number(text.substr(0, colon), demo.line) || demo.line < 1) return false;
    return colon == std::string_view::npos ||
           (Number(text.substr(colon + 1), demo.mission) && demo.mission >= 0);
}

}  // namespace

const char* AppOptions::Usage() {
    return "usage: metro [--data-dir DIR] [--seed N] [--size WxH] [--fullscreen] [--gles] [--demo "
           "LINE[:MISSION]]\n"
           "             [--screenshot FILE --after SECONDS] [--bench SECONDS [--bench-skip SECONDS]]\n"
           "             [--mute] [--volume V] [--scene NAME] [--view MOUNT] [--on-foot]\n"
           "             [--click PATH]...\n";
}

bool AppOptions::Parse(int argc, char** argv, AppOptions& out, std::string& error) {
    bool after_given = false;
    bool skip_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const bool takes_value = flag == "--data-dir" || flag == "--seed" || flag == "--size" ||
                                 flag == "--demo" || flag == "--screenshot" || flag == "--after" ||
                                 flag == "--scene" || flag == "--bench" || flag == "--bench-skip" ||
                                 flag == "--view" || flag == "--volume" || flag == "--click";
        if (takes_value && i + 1 >= argc) {
            error = std::string(flag) + " needs a value";
            return false;
        }
        const std::string_view value = takes_value ? argv[++i] : "";
        bool ok = true;
        if (flag == "--data-dir") {
            out.data_dir = value;
        } else if (flag == "--seed") {
            uint32_t seed = 0;
            ok = Number(value, seed);
            out.seed = seed;
        } else if (flag == "--size") {
            ok = Size(value, out.app.window.width, out.app.window.height);
        } else if (flag == "--fullscreen") {
            out.app.window.fullscreen = true;
        } else if (flag == "--gles") {
            out.app.window.gles = true;
        } else if (flag == "--demo") {
            Demo demo;
            ok = ::Demo(value, demo);
            out.demo = demo;
        } else if (flag == "--screenshot") {
            out.app.screenshot = std::string(value);
        } else if (flag == "--after") {
            ok = Number(value, out.app.screenshot_after) && out.app.screenshot_after >= 0.0;
            after_given = true;
        } else if (flag == "--bench") {
            ok = Number(value, out.app.bench) && out.app.bench > 0.0;
        } else if (flag == "--bench-skip") {
            ok = Number(value, out.app.bench_skip) && out.app.bench_skip >= 0.0;
            skip_given = true;
        } else if (flag == "--on-foot") {
            out.on_foot = true;
        } else if (flag == "--mute") {
            out.app.mute = true;
        } else if (flag == "--scene") {
            out.scene = value;
        } else if (flag == "--volume") {
            double volume = 0.0;
            ok = Number(value, volume) && volume >= 0.0 && volume <= 1.0;
            out.volume = volume;
        } else if (flag == "--click") {
            out.clicks.emplace_back(value);
        } else if (flag == "--view") {
            int mount = 0;
            ok = Number(value, mount) && mount >= 0;
            out.view = mount;
        } else {
            error = "unknown option " + std::string(flag);
            return false;
        }
        if (!ok) {
            error = "bad value for " + std::string(flag) + ": " + std::string(value);
            return false;
        }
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
