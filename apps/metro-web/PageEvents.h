#pragma once
#include "sim/EventRecorder.h"

// The game's event lines (those metro-sim prints: a station reached, a stop, coins, the outcome) for
// the page, as Module.metroEvents: a browser test follows the run by them instead of by the clock,
// which runs at whatever pace the browser draws. Module.metroPaused says whether a run is paused and
// Module.metroPausePanel whether the pause panel is up.
class PageEvents {
public:
    // Before the first frame of a run's scene, so the driving lesson's first step is seen.
    void WatchLesson() { recorder.WatchLesson(); }
    // After each frame; t is the game's clock in seconds.
    void AfterFrame(double t);

private:
    EventRecorder recorder;
};
