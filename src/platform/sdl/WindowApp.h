#pragma once
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/app/Presence.h"
#include "platform/audio/AudioOutput.h"
#include "platform/gl/OffscreenTarget.h"
#include "platform/gl/Renderer.h"
#include "platform/sdl/InputBridge.h"
#include "platform/sdl/Window.h"

namespace platform {

class World;

// The game's window loop: one Loop::Frame per displayed frame, with this backend in the frame's
// input step (SDL events to InputState and EventSystem, Screen kept to the drawable size) and its
// render step (the world's cameras and canvases, then the audio mirror). Real time drives the
// frames while playing; a screenshot run instead steps one physics step per frame, draws nothing
// until its time has come, then draws one frame off-screen, saves it and ends. A benchmark run steps
// the same way but draws every frame into the window, then prints its timings as one JSON line.
class WindowApp {
public:
    struct Options {
        Window::Options window;
        std::filesystem::path screenshot;  // empty: play
        double screenshot_after = 0.0;     // seconds of the frame clock (simulated, pauses included)
        bool mute = false;
        double bench = 0.0;       // seconds of game time measured; 0: no benchmark
        double bench_skip = 0.0;  // seconds run before the measured ones (and not counted)
        // The share of the window's resolution the scene is drawn at; 0: on a software renderer it
        // follows the frame time (RenderScale), elsewhere and in screenshots it is 1.
        float render_scale = 0.0f;
    };

    // Exit codes besides 0.
    static constexpr int kFailed = 1;    // a shader did not build, or the screenshot was not written
    static constexpr int kNoWindow = 3;  // no display or GL context

    explicit WindowApp(Options options) : options_(std::move(options)) {}
    // The sound device; without one the game is silent.
    void SetAudio(std::unique_ptr<AudioOutput> audio);
    // Runs until the window is closed, Application::Quit is called or the screenshot is saved.
    int Run(World& world);

private:
    void Input(World& world);
    void Render(World& world);
    void HandleWindowEvent(World& world, const SDL_Event& event);
    void ApplySleepSetting();
    // The font baked on another thread, when there is one to spare.
    std::future<void> LoadFontsAside();
    // Logs how long the start took, up to the first drawn frame on the screen.
    void NoteFirstFrame();
    void PrintBench() const;

    Options options_;
    Window window_;
    std::unique_ptr<InputBridge> input_;
    Renderer renderer_;
    OffscreenTarget offscreen_;
    std::unique_ptr<AudioOutput> audio_;
    bool closing_ = false;
    bool minimized_ = false;
    Presence presence_;
    bool shot_done_ = false;
    int result_ = 0;
    std::optional<int> sleep_setting_;  // the screen-saver setting last applied

    // What a benchmark run has counted so far.
    struct Bench {
        std::vector<double> frame_seconds;  // whole frames: game logic, drawing and the swap
        double logic = 0.0;                 // Loop::Frame without the renderer's time
        Renderer::Times render;
        double scale = 0.0;  // the scene's render scale, summed over frames
    };
    Bench bench_;
    double render_seconds_ = 0.0;  // the renderer's wall time in the current frame
    bool drawn_ = false;           // a frame has been drawn (a benchmark's skip draws none)
    std::optional<double> first_frame_ms_;
};

}  // namespace platform
