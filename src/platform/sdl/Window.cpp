/*
 * Owns the SDL video subsystem, the window and its GL context from Open until destruction. Open
 * sets the GL attributes, creates the window, then the context, and makes it current; the other
 * methods work on the window it leaves behind, so Open must succeed first.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/gl/GlApi.h"

namespace platform {

namespace {

// Only records the request: SDL applies it at the next context creation, so call this before
// SDL_GL_CreateContext.
void RequestContext(int profile, int major, int minor) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
}

}  // namespace

// Releases in reverse order of creation. When Open fails to get a window it has already quit the
// subsystem and both pointers are null, so the last test avoids quitting twice.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return false;
    }
    // Buffer and depth sizes pick the window's pixel format, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    if (options.gles)
        RequestContext(SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
    else
        RequestContext(SDL_GL_CONTEXT_PROFILE_CORE, 3, 3);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    fullscreen_ = options.fullscreen;
    context_ = SDL_GL_CreateContext(window_);
    // The same window is tried again with GLES 3.0; if GLES was asked for at the start, there is
    // no second attempt.
    if (!context_ && !options.gles) {
        // Phones and some embedded drivers offer only GLES; the shaders are written for both.
        RequestContext(SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
        context_ = SDL_GL_CreateContext(window_);
    }
    // The window stays open on this path, and the destructor releases it along with the subsystem.
    if (!context_) {
        Log::Error(std::string("Cannot create an OpenGL 3.3 or GLES 3.0 context: ") + SDL_GetError());
        return false;
    }
    // The swap interval and the glGetString calls below act on the current context.
    SDL_GL_MakeCurrent(window_, context_);
    // Adaptive vsync where the driver has it, plain vsync otherwise.
    if (!options.vsync || SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    Log::Info(std::string("OpenGL: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

// The desktop kind of fullscreen keeps the display's resolution, and 0 returns to a window.
void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

void Window::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

float Window::dpi() const {
    float ddpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // A negative index means SDL found no display; a reported density of 0 also falls through to
    // 96.
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f) return ddpi;
    return 96.0f;
}

}  // namespace platform
