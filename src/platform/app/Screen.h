#pragma once

namespace platform {

// Values of Screen::sleepTimeout besides a number of seconds.
namespace SleepTimeout {
inline constexpr int NeverSleep = -1;     // keep the display on (a run in progress)
inline constexpr int SystemSetting = -2;  // whatever the device is set to
}  // namespace SleepTimeout

// The device screen, for the whole process. The window backend sets the size and density when the
// window opens or changes and applies sleepTimeout each frame; headless runs see a 1280 x 720 screen.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    // Backend side.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace platform
