/*
 * Creates the canvas's WebGL 2 context and keeps its drawing buffer matched to the page. The
 * resize callback only raises resized_; the next FollowPage call measures the canvas and resizes
 * the buffer. Open ends with such a call, so the sizes are set once it returns true.
 */
#include "platform/web/WebWindow.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/gl/GlApi.h"

namespace platform {

WebWindow::~WebWindow() {
    // The callback holds a raw pointer to this object, so it must be removed before the object
    // goes.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
    if (context_) emscripten_webgl_destroy_context(context_);
}

bool WebWindow::Open() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    // The desktop draws without multisampling; the page looks the same.
    attributes.antialias = false;
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context_ <= 0) {
        Log::Error("This browser offers no WebGL 2 (error " + std::to_string(context_) + ")");
        // A failed create can leave a negative code here, which the destructor would take for a
        // context.
        context_ = 0;
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false,
                                   [](int, const EmscriptenUiEvent*, void* self) -> EM_BOOL {
                                       static_cast<WebWindow*>(self)->resized_ = true;
                                       return false;
                                   });
    Log::Info(std::string("OpenGL: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    FollowPage();
    return true;
}

void WebWindow::FollowPage(float scale) {
    // A zoom changes the pixel ratio without always resizing the window: it is read every frame.
    const double ratio = emscripten_get_device_pixel_ratio();
    if (!resized_ && ratio == pixel_ratio_ && scale == scale_) return;
    resized_ = false;
    pixel_ratio_ = ratio > 0.0 ? ratio : 1.0;
    scale_ = scale;
    emscripten_get_element_css_size(kCanvas, &css_width_, &css_height_);
    // The floor is one pixel per CSS pixel, or the screen's own ratio if lower: ratio 3 at scale
    // 0.25 gives max(0.75, 1) = 1.
    const double drawn = std::max(pixel_ratio_ * scale_, std::min(pixel_ratio_, 1.0));
    drawable_width_ = static_cast<int>(std::lround(css_width_ * drawn));
    drawable_height_ = static_cast<int>(std::lround(css_height_ * drawn));
    // Setting a canvas's size clears it, hence before the frame's drawing.
    emscripten_set_canvas_element_size(kCanvas, drawable_width_, drawable_height_);
}

}  // namespace platform
