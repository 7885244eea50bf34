#include "platform/sdl/WindowApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <system_error>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/World.h"
#include "platform/gl/BlendedScene.h"
#include "platform/gl/Screenshot.h"

#if defined(__linux__)
#include <sys/resource.h>
#endif

namespace platform {

namespace {
// A benchmark draws this much of its skipped time, so meshes are on the GPU and the pass buffers have
// grown before the first counted frame; the rest of the skip only steps the game.
constexpr double kBenchWarmUp = 1.0;

using Clock = std::chrono::steady_clock;

// The program's start as near as it can be taken: static initialisation, right after the dynamic
// loader has brought in the libraries.
const Clock::time_point kProgramStart = Clock::now();

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Peak resident memory of the process in MB; 0 where the system does not tell.
double PeakRssMb() {
#if defined(__linux__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) return static_cast<double>(usage.ru_maxrss) / 1024.0;
#endif
    return 0.0;
}
}  // namespace

void WindowApp::SetAudio(std::unique_ptr<AudioOutput> audio) {
    audio_ = std::move(audio);
    if (audio_) audio_->SetMuted(options_.mute);
}

int WindowApp::Run(World& world) {
    const bool screenshot = !options_.screenshot.empty();
    const bool bench = options_.bench > 0.0;
    Window::Options window = options_.window;
    window.hidden = screenshot;
    // A benchmark measures how fast frames can be made, not the display's refresh.
    if (screenshot || bench) window.vsync = false;
    // Sounds and letters are made on other threads while the window and its GL context open, the
    // longest waits of a start.
    if (audio_) audio_->Prepare(world);
    std::future<void> fonts = LoadFontsAside();
    if (!window_.Open(window)) return kNoWindow;
    input_ = std::make_unique<InputBridge>();
    if (fonts.valid()) fonts.get();
    if (!renderer_.Init()) return kFailed;
    // A screenshot is one frame: nothing to follow, so it is at full size unless told otherwise.
    if (options_.render_scale > 0.0f)
        renderer_.scale().Fix(options_.render_scale);
    else if (screenshot || !renderer_.software())
        renderer_.scale().Fix(1.0f);
    if (screenshot) {
        int w = 0, h = 0;
        window_.DrawableSize(w, h);
        // The requested size in drawable pixels, however the (hidden) window was fitted to the display.
        const int ww = std::max(window_.width(), 1), wh = std::max(window_.height(), 1);
        if (!offscreen_.Create(options_.window.width * w / ww, options_.window.height * h / wh))
            return kFailed;
    }
    Screen::SetDpi(window_.dpi());
    if (bench)
        bench_.frame_seconds.reserve(
            static_cast<size_t>(std::ceil(options_.bench / world.time().fixed_delta_time)) + 2);

    // Made once: the frame loop takes them by reference every frame.
    const FrameHooks hooks{[this, &world] { Input(world); }, [this, &world] { Render(world); }};
    uint64_t last = SDL_GetPerformanceCounter();
    const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
    // Counted in frames of one physics step: summing float steps would drift off the boundaries.
    const double step = world.time().fixed_delta_time;
    const long skip_frames = std::lround(options_.bench_skip / step);
    const long bench_frames = std::max(std::lround(options_.bench / step), 1L);
    long frame = 0;
    while (!closing_ && !shot_done_ && !Application::quitRequested()) {
        const uint64_t now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / ticks_per_second;
        last = now;
        const double seconds = screenshot || bench ? world.time().fixed_delta_time
                                                   : std::clamp(elapsed, 0.0, Loop::kLongestFrame);
        const Clock::time_point start = Clock::now();
        const Renderer::Times render_before = renderer_.times();
        render_seconds_ = 0.0;
        Loop::Frame(world, seconds, hooks);
        const Clock::time_point logic_end = Clock::now();
        if (screenshot) continue;
        window_.Swap();
        if (render_seconds_ > 0.0) renderer_.scale().AddFrame(Seconds(Clock::now() - start));
        if (drawn_ && !first_frame_ms_) NoteFirstFrame();
        // Nothing throttles a minimised window's frames (no vsync while hidden).
        if (minimized_) SDL_Delay(16);
        if (!bench) continue;
        if (++frame <= skip_frames) continue;
        bench_.frame_seconds.push_back(Seconds(Clock::now() - start));
        bench_.logic += Seconds(logic_end - start) - render_seconds_;
        bench_.render.traverse_cull += renderer_.times().traverse_cull - render_before.traverse_cull;
        bench_.render.submit += renderer_.times().submit - render_before.submit;
        bench_.scale += renderer_.lastScale();
        if (frame >= skip_frames + bench_frames) break;
    }
    if (bench) PrintBench();
    world.RunApplicationQuit();
    return result_;
}

std::future<void> WindowApp::LoadFontsAside() {
    try {
        return std::async(std::launch::async, [this] { renderer_.LoadFonts(); });
    } catch (const std::system_error&) {
        return {};  // no threads to spare: Renderer::Init loads them
    }
}

void WindowApp::NoteFirstFrame() {
    first_frame_ms_ = Seconds(Clock::now() - kProgramStart) * 1000.0;
    Log::Info("First frame shown " + std::to_string(std::lround(*first_frame_ms_)) + " ms after start");
}

void WindowApp::PrintBench() const {
    std::vector<double> frames = bench_.frame_seconds;
    const size_t n = frames.size();
    double total = 0.0;
    for (double f : frames) total += f;
    double p95 = 0.0;
    if (n > 0) {
        // The nearest-rank 95th percentile: 95 % of the frames took this long or less.
        const size_t rank = static_cast<size_t>(std::ceil(0.95 * static_cast<double>(n))) - 1;
        std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(rank), frames.end());
        p95 = frames[rank];
    }
    const double per_frame_ms = n > 0 ? 1000.0 / static_cast<double>(n) : 0.0;
    std::printf(
        "{\"frames\":%zu,\"fps\":%.2f,\"frame_ms\":{\"mean\":%.3f,\"p95\":%.3f},"
        "\"render_cpu_ms\":{\"traverse_cull\":%.3f,\"submit\":%.3f},\"logic_ms\":%.3f,"
        "\"peak_rss_mb\":%.1f,\"first_frame_ms\":%.1f,\"render_scale\":%.3f}\n",
        n, total > 0.0 ? static_cast<double>(n) / total : 0.0, total * per_frame_ms, p95 * 1000.0,
        bench_.render.traverse_cull * per_frame_ms, bench_.render.submit * per_frame_ms,
        bench_.logic * per_frame_ms, PeakRssMb(), first_frame_ms_.value_or(0.0),
        n > 0 ? bench_.scale / static_cast<double>(n) : 1.0);
    std::fflush(stdout);
}

void WindowApp::Input(World& world) {
    int dw = 0, dh = 0;
    window_.DrawableSize(dw, dh);
    if (!options_.screenshot.empty()) {
        dw = offscreen_.width();
        dh = offscreen_.height();
    }
    Screen::SetSize(dw, dh);
    ApplySleepSetting();
    input_->BeginFrame(world, window_.width(), window_.height(), dw, dh);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) closing_ = true;
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(world, event);
        if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat)
            window_.ToggleFullscreen();
        input_->Handle(world, event);
    }
}

void WindowApp::HandleWindowEvent(World& world, const SDL_Event& event) {
    const bool focus_lost = event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    if (focus_lost || event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        // A screenshot or benchmark run plays on, whatever window has the keys.
        if (options_.screenshot.empty() && options_.bench <= 0.0)
            presence_.Set(world, Presence::kUnfocused, focus_lost);
        return;
    }
    const bool minimizing = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
    const bool restoring = event.window.event == SDL_WINDOWEVENT_RESTORED;
    if (!(minimizing && !minimized_) && !(restoring && minimized_)) return;
    minimized_ = minimizing;
    presence_.Set(world, Presence::kHidden, minimized_);
    if (audio_) audio_->SetSuspended(minimized_);
}

void WindowApp::ApplySleepSetting() {
    const int setting = Screen::sleepTimeout();
    if (setting == sleep_setting_) return;
    sleep_setting_ = setting;
    if (setting == SleepTimeout::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void WindowApp::Render(World& world) {
    if (!options_.screenshot.empty()) {
        if (world.time().unscaled_time + 1e-9 < options_.screenshot_after) return;
        offscreen_.Bind();
        BlendedScene::Draw(renderer_, world, offscreen_.width(), offscreen_.height());
        glFinish();
        result_ =
            Screenshot::Save(options_.screenshot, offscreen_.width(), offscreen_.height()) ? 0 : kFailed;
        if (result_ == 0) Log::Info("Screenshot saved: " + options_.screenshot.string());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        shot_done_ = true;
    } else {
        const double time = world.time().unscaled_time;
        if (options_.bench > 0.0 && time + 1e-9 < options_.bench_skip - kBenchWarmUp) {
            if (audio_) audio_->Mirror(world);
            return;
        }
        int w = 0, h = 0;
        window_.DrawableSize(w, h);
        const Clock::time_point start = Clock::now();
        if (w > 0 && h > 0) BlendedScene::Draw(renderer_, world, w, h);
        render_seconds_ = Seconds(Clock::now() - start);
        drawn_ = true;
    }
    if (audio_) audio_->Mirror(world);
}

}  // namespace platform
