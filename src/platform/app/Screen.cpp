/*
 * Holds the screen's size, density and sleep timeout in one shared state that setters overwrite
 * and getters read back, without locking.
 */
#include "platform/app/Screen.h"

namespace platform {

namespace {
// Reads before any setter runs get these values: 1280 x 720 at 96 dpi.
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    int sleep_timeout = SleepTimeout::SystemSetting;
};

ScreenState& State() {
    // Process-wide: the platform's window, which only the app's thread sets.
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}
int Screen::sleepTimeout() {
    return State().sleep_timeout;
}
// Only stores the value, unchecked; it takes effect when the backend reads it.
void Screen::SetSleepTimeout(int timeout) {
    State().sleep_timeout = timeout;
}

void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}

void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}

}  // namespace platform
