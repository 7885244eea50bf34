#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/app/Presence.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Loop.h"
#include "platform/gl/Renderer.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebWindow.h"

namespace platform {

class World;

// The game's loop in the browser: one Loop::Frame per animation frame the page is given
// (emscripten_set_main_loop at the display's rate), with the page's events and pads in the frame's
// input step and the canvas drawn in its render step, then the audio mirror. The browser shows the
// frame when the call returns; a page in the background gets no frames and its sound is held. A page
// hidden, out of focus or under the "turn your phone" cover tells the game it is away.
class WebApp {
public:
    // The 3D scene's pixels at most (the interface draws at the page's full pixel ratio): a phone at
    // ratio 3 holds some 3 M, twice what its GPU fills at a good frame rate.
    static constexpr long kMostScenePixels = 1'500'000;

    WebApp() = default;
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // The sound device; without one the game is silent. Browsers start it at the first gesture.
    void SetAudio(std::unique_ptr<AudioOutput> audio) { audio_ = std::move(audio); }
    // What a frame that met a damaged content file does to the world (the app shows what is damaged);
    // the page keeps drawing after it. Without one the page stops at its last frame.
    using BrokenAssetHandler = std::function<void(World&, const std::string& damage)>;
    void SetBrokenAssetHandler(BrokenAssetHandler handler) { on_broken_ = std::move(handler); }
    // Runs after each frame's Loop::Frame (the app reports the frame's game events to the page).
    void SetAfterFrame(std::function<void()> after) { after_frame_ = std::move(after); }
    // Opens the canvas's context and builds the renderer, then hands the world to the browser's frame
    // loop and returns; false, after an error line, when there is no WebGL 2 or a shader did not build.
    // The app and the world must outlive the page.
    bool Start(World& world);

private:
    static void Tick(void* self);
    void Frame();
    void Input();
    void Render();
    void FollowVisibility(bool hidden);

    World* world_ = nullptr;
    WebWindow window_;
    std::unique_ptr<WebInput> input_;
    Renderer renderer_;
    RenderScale page_scale_;  // of the drawing buffer, from the screen's full pixels
    std::unique_ptr<AudioOutput> audio_;
    BrokenAssetHandler on_broken_;
    std::function<void()> after_frame_;
    FrameHooks hooks_;
    double last_seconds_ = 0.0;
    Presence presence_;
    bool drawn_ = false;    // the last frame drew the canvas (it has a size)
    bool resumed_ = false;  // the page was hidden or shown since the last frame
};

}  // namespace platform
