#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace platform {

// The share of the window's resolution the 3D scene is drawn at (the interface always draws at the
// full size). When frames run long it steps down, and it steps back up when the frames it measures
// would still fit the budget at the next size; a drop that follows a raise soon after makes the next
// raise wait twice as long, so it does not swing between two sizes. A drop that does not make frames
// at least a tenth shorter (where the time goes elsewhere than the scene's pixels, or the stretch to
// the window costs what the smaller frame saves) is taken back, and the next drop waits twice as
// long. It never goes below a readable size: kMinScale of the window (or of the pixel cap), and
// never fewer than kMinHeight rows.
class RenderScale {
public:
    static constexpr double kMinScale = 0.6;
    static constexpr std::array<float, 4> kSteps = {1.0f, 0.85f, 0.72f, static_cast<float>(kMinScale)};
    static constexpr int kMinHeight = 360;
    static constexpr double kBudget = 1.0 / 60.0;  // seconds a frame may take
    static constexpr size_t kWindow = 20;          // frames judged together, all at one scale
    static constexpr int kFirstRaiseWait = 60;     // frames at a scale before stepping up
    static constexpr int kLongestRaiseWait = 960;
    static constexpr int kFirstDropWait = 120;  // frames after a drop taken back before the next
    static constexpr int kLongestDropWait = 7680;

    // A fixed scale (clamped to [kMinScale, 1]) that frames never change.
    void Fix(float scale);
    bool fixed() const { return fixed_; }

    // The most pixels the scene is drawn at, whatever the step (0: no cap): a phone's screen at its
    // full pixel ratio holds more than its GPU fills in a frame. The steps then scale the capped size.
    void CapPixels(long pixels) { max_pixels_ = pixels; }
    // Frames that wait for the display (a browser's animation frames) are never shorter than its
    // refresh, so a frame within the budget hides its headroom: once the wait at a size has passed,
    // the larger one is tried, and a drop soon after makes the next try wait twice as long.
    void PacedByDisplay() { paced_ = true; }
    // The steps go down to `smallest` instead of kMinScale: on below it, each three quarters of the
    // last (a page's drawing buffer may go down to one pixel per CSS pixel on a screen of three), or
    // only those above it (1 or more: the full size only).
    void AllowDownTo(float smallest);

    // The wall time of a frame drawn at the current scale.
    void AddFrame(double seconds);
    // The scale for a window of width x height pixels: the current step of the capped size, kept to
    // kMinHeight rows (and never above 1).
    float ScaleFor(int width, int height) const;
    float step() const { return fixed_ ? fixed_scale_ : steps_[step_]; }

private:
    void Move(size_t to);

    bool fixed_ = false;
    bool paced_ = false;
    std::vector<float> steps_{kSteps.begin(), kSteps.end()};
    long max_pixels_ = 0;
    float fixed_scale_ = 1.0f;
    size_t step_ = 0;
    std::array<double, kWindow> frames_{};
    size_t count_ = 0;
    int frames_at_step_ = 0;
    int raise_wait_ = kFirstRaiseWait;
    bool just_raised_ = false;
    bool judging_drop_ = false;  // the second window after a drop tells whether it helped
    double before_drop_ = 0.0;   // the typical frame just before it
    int drop_wait_ = 0;
    int frames_since_undo_ = 0;
};

}  // namespace platform
