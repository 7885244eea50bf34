#include "platform/web/WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/BrokenAsset.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/gl/BlendedScene.h"

namespace platform {

namespace {

// The page's audio contexts start suspended until a gesture; Emscripten's OpenAL resumes them on a
// key, mouse press or touch start, but a touch counts as a gesture only when the finger lifts.
void ResumeSound(void*) {
    EM_ASM({
        if (typeof AL == 'undefined') return;
        for (var id in AL.contexts) {
            var context = AL.contexts[id].audioCtx;
            if (context && context.state == 'suspended') context.resume();
        }
    });
}

}  // namespace

bool WebApp::Start(World& world) {
    world_ = &world;
    if (!window_.Open()) return false;
    input_ = std::make_unique<WebInput>();
    input_->OnFirstGesture(ResumeSound, nullptr);
    if (!renderer_.Init()) return false;
    // WebGL hides which rasteriser draws, so the page's drawing buffer always follows the frame time
    // (the frames come at the display's pace): a phone GPU that keeps up never leaves the screen's
    // full pixels, a slow one goes down to one pixel per CSS pixel. The 3D scene draws at most
    // kMostScenePixels of it, the interface all of it.
    renderer_.scale().CapPixels(kMostScenePixels);
    renderer_.scale().Fix(1.0f);
    page_scale_.PacedByDisplay();
    emscripten_set_visibilitychange_callback(
        this, false, [](int, const EmscriptenVisibilityChangeEvent* e, void* self) -> EM_BOOL {
            static_cast<WebApp*>(self)->FollowVisibility(e->hidden);
            return false;
        });
    const auto focus = [](int type, const EmscriptenFocusEvent*, void* self) -> EM_BOOL {
        auto* app = static_cast<WebApp*>(self);
        app->presence_.Set(*app->world_, Presence::kUnfocused, type == EMSCRIPTEN_EVENT_BLUR);
        return false;
    };
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, focus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, focus);
    hooks_ = {[this] { Input(); }, [this] { Render(); }};
    last_seconds_ = emscripten_get_now() / 1000.0;
    // The page counts drawn frames, for its own start-up figure and its tests.
    EM_ASM(Module.metroFrames = 0);
    // At the display's rate, and back to the caller: the world lives on in the page.
    emscripten_set_main_loop_arg(Tick, this, 0, false);
    return true;
}

void WebApp::FollowVisibility(bool hidden) {
    if (presence_.Holds(Presence::kHidden) == hidden) return;
    resumed_ = true;
    presence_.Set(*world_, Presence::kHidden, hidden);
    if (audio_) audio_->SetSuspended(hidden);
    // A phone's browser may suspend the page's sound while it is away, and let it start again only
    // at a gesture: the next touch resumes it, as the first did.
    if (!hidden) {
        ResumeSound(nullptr);
        input_->OnFirstGesture(ResumeSound, nullptr);
    }
}

void WebApp::Tick(void* self) {
    static_cast<WebApp*>(self)->Frame();
}

void WebApp::Frame() {
    const double now = emscripten_get_now() / 1000.0;
    const double since_last = now - last_seconds_;
    const double seconds = std::clamp(since_last, 0.0, Loop::kLongestFrame);
    last_seconds_ = now;
    // The page's "turn your phone" cover: the game cannot be seen under it.
    presence_.Set(*world_, Presence::kCovered, EM_ASM_INT(return Module.metroCovered ? 1 : 0) != 0);
    // The browser draws after the call returns, so what a frame cost shows as the time from the
    // last one; the first frame after a hidden page says nothing of it.
    if (drawn_ && !resumed_) page_scale_.AddFrame(since_last);
    resumed_ = false;
    try {
        Loop::Frame(*world_, seconds, hooks_);
    } catch (const BrokenAsset& e) {
        // As on the desktop, a damaged content file ends the session rather than failing every frame.
        Log::Error(std::string(e.what()) + "; the game cannot go on without it");
        if (!on_broken_) {
            emscripten_cancel_main_loop();
            return;
        }
        on_broken_(*world_, e.what());
    }
    if (after_frame_) after_frame_();
    // The share of the screen's pixel rows the scene was drawn at.
    EM_ASM(Module.metroScale = $0; Module.metroFrames += 1, renderer_.lastScale() * window_.drawableHeight() /
                                                                std::max(window_.fullHeight(), 1.0));
    if (Application::quitRequested()) {
        // A page cannot close itself; the game stops and the last frame stays.
        emscripten_cancel_main_loop();
        world_->RunApplicationQuit();
    }
}

void WebApp::Input() {
    page_scale_.AllowDownTo(static_cast<float>(1.0 / window_.ratio()));
    window_.FollowPage(
        page_scale_.ScaleFor(static_cast<int>(window_.fullWidth()), static_cast<int>(window_.fullHeight())));
    Screen::SetSize(window_.drawableWidth(), window_.drawableHeight());
    Screen::SetDpi(window_.dpi());
    input_->Frame(*world_, window_.cssWidth(), window_.cssHeight(), window_.drawableWidth(),
                  window_.drawableHeight());
}

void WebApp::Render() {
    const int w = window_.drawableWidth(), h = window_.drawableHeight();
    drawn_ = w > 0 && h > 0;
    if (drawn_) BlendedScene::Draw(renderer_, *world_, w, h);
    if (audio_) audio_->Mirror(*world_);
}

}  // namespace platform
