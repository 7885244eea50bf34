#include "platform/sdl/WindowApp.h"

#include <SDL.h>

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/World.h"
#include "platform/sdl/Screenshot.h"

namespace platform {

namespace {
// A longer stall (a debugger, a dragged window) is not let loose on the game as one huge step.
constexpr double kMaxFrameSeconds = 0.25;
}  // namespace

void WindowApp::SetAudio(std::unique_ptr<AudioOutput> audio) {
    audio_ = std::move(audio);
    if (audio_) audio_->SetMuted(options_.mute);
}

int WindowApp::Run(World& world) {
    const bool screenshot = !options_.screenshot.empty();
    Window::Options window = options_.window;
    window.hidden = screenshot;
    if (screenshot) window.vsync = false;
    if (!window_.Open(window)) return kNoWindow;
    input_ = std::make_unique<InputBridge>();
    if (!renderer_.Init()) return kFailed;
    if (screenshot) {
        int w = 0, h = 0;
        window_.DrawableSize(w, h);
        // The requested size in drawable pixels, however the (hidden) window was fitted to the display.
        const int ww = std::max(window_.width(), 1), wh = std::max(window_.height(), 1);
        if (!offscreen_.Create(options_.window.width * w / ww, options_.window.height * h / wh))
            return kFailed;
    }
    Screen::SetDpi(window_.dpi());

    // Made once: the frame loop takes them by reference every frame.
    const FrameHooks hooks{[this, &world] { Input(world); }, [this, &world] { Render(world); }};
    uint64_t last = SDL_GetPerformanceCounter();
    const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!closing_ && !shot_done_ && !Application::quitRequested()) {
        const uint64_t now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / ticks_per_second;
        last = now;
        const double seconds =
            screenshot ? world.time().fixed_delta_time : std::clamp(elapsed, 0.0, kMaxFrameSeconds);
        Loop::Frame(world, seconds, hooks);
        if (screenshot) continue;
        window_.Swap();
        // Nothing throttles a minimised window's frames (no vsync while hidden).
        if (minimized_) SDL_Delay(16);
    }
    world.RunApplicationQuit();
    return result_;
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
    const bool minimizing = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
    const bool restoring = event.window.event == SDL_WINDOWEVENT_RESTORED;
    if (!(minimizing && !minimized_) && !(restoring && minimized_)) return;
    minimized_ = minimizing;
    world.RunApplicationPause(minimized_);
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
        renderer_.Render(world, offscreen_.width(), offscreen_.height());
        glFinish();
        result_ =
            Screenshot::Save(options_.screenshot, offscreen_.width(), offscreen_.height()) ? 0 : kFailed;
        if (result_ == 0) Log::Info("Screenshot saved: " + options_.screenshot.string());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        shot_done_ = true;
    } else {
        int w = 0, h = 0;
        window_.DrawableSize(w, h);
        if (w > 0 && h > 0) renderer_.Render(world, w, h);
    }
    if (audio_) audio_->Mirror(world);
}

}  // namespace platform
