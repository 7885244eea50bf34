#include "platform/core/Loop.h"

#include <algorithm>

#include "platform/core/MainThreadQueue.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/EventSystem.h"

namespace platform {

static_assert(TimeState{}.max_fixed_steps_per_frame * TimeState{}.fixed_delta_time >= Loop::kLongestFrame,
              "the longest frame a window hands the loop must be covered by its physics steps");

void Loop::Frame(World& world, double real_seconds, const FrameHooks& hooks) {
    // Whatever the frame runs reads its per-run state (random numbers, progress, ...) from here.
    const World::CurrentScope current(world);
    TimeState& t = world.time();
    t.frame_count += 1;
    t.unscaled_delta_time = static_cast<float>(real_seconds);
    t.unscaled_time += real_seconds;
    // Game time gets no more than the physics steps can cover: were the steps capped alone, a slow
    // device's train would cover less ground per game second and its time limits would be harder.
    const double step = t.fixed_delta_time;
    const double room = std::max(t.max_fixed_steps_per_frame * step - t.fixed_accumulator, 0.0);
    const double scaled_seconds = std::min(real_seconds * t.time_scale, room);
    t.delta_time = static_cast<float>(scaled_seconds);
    t.time += t.delta_time;
    world.SyncRoutineClock();

    // 1. Input and pointer events: widgets see this frame's presses before any game code runs.
    //    Replies from other threads (downloads, network time) arrive here too, like input.
    if (hooks.input) hooks.input();
    //    Then keys and the pad move the menus' focus and press what it is on, before the game's own
    //    shortcuts read them.
    if (EventSystem* events = world.FindService<EventSystem>())
        if (InputState* input = world.FindService<InputState>()) events->Navigate(*input);
    world.Service<MainThreadQueue>().RunPending();

    // 2. Start for components created since the last frame (and those enabled since).
    world.RunStarts();

    // 3. Physics steps: FixedUpdate of every active component, then the collision world's sync and
    //    trigger enter/exit. A time scale of 0 adds nothing to the accumulator: no steps run.
    t.fixed_accumulator += scaled_seconds;
    int steps = 0;
    // The small slack keeps float drift from skipping a step when one frame is exactly one step.
    while (t.fixed_accumulator + 1e-9 >= step && steps < t.max_fixed_steps_per_frame) {
        t.fixed_accumulator -= step;
        t.fixed_time += step;
        t.in_fixed_step = true;
        world.RunFixedUpdates();
        world.RunFixedStepHooks();
        t.in_fixed_step = false;
        ++steps;
    }

    // 4. Update.
    world.RunUpdates();

    // 5. Routines waiting on a frame, game time, real time or a condition; then delayed calls.
    world.routines().ResumeWaiting();
    world.RunDelayedCalls();

    // 6. LateUpdate (cameras follow what moved this frame).
    world.RunLateUpdates();

    // 7. Render (window app only).
    if (hooks.render) hooks.render();

    // 8. Routines waiting for the end of the frame.
    world.routines().ResumeEndOfFrame();

    // 9. Deferred destroys (Destroy() calls of this frame, and delayed ones now due).
    world.RunDeferredDestroys();

    // 10. Settings writes a locked or full store refused are tried again once a second, so held
    //     progress lands as soon as it can, not at the next save (or never, if the game then crashes).
    Prefs::RetryWaiting();

    // 11. A pending scene load replaces the scene, so the next frame starts in the new one.
    SceneManager::RunPendingLoad(world);
}

void Loop::HeadlessFrame(World& world) {
    Frame(world, world.time().fixed_delta_time);
}

void Loop::RunHeadless(World& world, int frames) {
    for (int i = 0; i < frames; ++i) HeadlessFrame(world);
}

}  // namespace platform
