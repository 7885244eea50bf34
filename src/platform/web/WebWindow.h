#pragma once

namespace platform {

// The page's canvas with its WebGL 2 context, the browser's counterpart of the desktop window. The
// page sizes the canvas with CSS (it fills the page); the drawing buffer follows that size times the
// device pixel ratio, so a phone's screen is drawn at its own pixels. Sizes come in two units, as
// on the desktop: CSS pixels (what pointer events use) and drawable pixels.
class WebWindow {
public:
    static constexpr const char* kCanvas = "#canvas";

    WebWindow() = default;
    ~WebWindow();
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    // Makes the WebGL 2 context current; false, after an error line, when the browser has none.
    bool Open();
    // Brings the drawing buffer to the canvas's CSS size times the pixel ratio times `scale` (a slow
    // device draws fewer pixels than its screen has, never fewer than one per CSS pixel) after the
    // page was resized or zoomed, moved to a screen of another density, or the scale changed; once
    // per frame, before drawing.
    void FollowPage(float scale = 1.0f);
    // The screen's device pixels per CSS pixel; the drawing buffer holds ratio() times the scale.
    double ratio() const { return pixel_ratio_; }
    double fullWidth() const { return css_width_ * pixel_ratio_; }
    double fullHeight() const { return css_height_ * pixel_ratio_; }

    double cssWidth() const { return css_width_; }
    double cssHeight() const { return css_height_; }
    int drawableWidth() const { return drawable_width_; }
    int drawableHeight() const { return drawable_height_; }
    // CSS pixels are 1/96 inch; the pixel ratio says how many drawable pixels each one holds.
    float dpi() const { return 96.0f * static_cast<float>(pixel_ratio_ * scale_); }

private:
    int context_ = 0;
    bool resized_ = true;
    double css_width_ = 0.0, css_height_ = 0.0, pixel_ratio_ = 1.0;
    float scale_ = 1.0f;
    int drawable_width_ = 0, drawable_height_ = 0;
};

}  // namespace platform
