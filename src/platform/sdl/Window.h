#pragma once
#include <string>

struct SDL_Window;

namespace platform {

// The game's one SDL window with its OpenGL context: 3.3 core on the desktop (GLES 3.0 where that
// is what the system offers), resizable, high-DPI aware. Sizes come in two units: the window's
// (what the desktop and mouse events use) and the drawable's (pixels rendered; larger on a high-DPI
// screen).
class Window {
public:
    struct Options {
        std::string title = "Metro Driver";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
        bool hidden = false;  // an off-screen run (screenshots) never shows the window
        // A GLES 3.0 context only, the API browsers offer as WebGL2: the desktop then draws
        // through the same calls and shader language as the web build.
        bool gles = false;
    };

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Initialises SDL's video and opens the window; false, after an error line, when no window or
    // GL context can be had (no display, no driver).
    bool Open(const Options& options);
    void ToggleFullscreen();
    void Swap();

    int width() const;  // window units
    int height() const;
    void DrawableSize(int& width, int& height) const;
    // Pixels per inch of the display the window is on; 96 when SDL cannot tell.
    float dpi() const;
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
};

}  // namespace platform
