#pragma once
// Timed routines: C++20 coroutines owned by the component that started them.
//
//   platform::Routine Door::cr_OpenDoor() {
//       co_await platform::WaitForSeconds(1.5f);   // game time: stands still while timeScale is 0
//       ...
//   }
//
// Routines take their parameters by value and are never capturing lambdas: the frame outlives the
// caller's stack. Awaiting another Routine runs it as a sub-routine and continues when it ends.
#include <any>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class Component;
class RoutineScheduler;

enum class WaitKind { None, NextFrame, GameTime, RealTime, EndOfFrame, Until };

// What one running routine (with its chain of sub-routines) is waiting for.
struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    uint64_t id = 0;
    std::string name;
    std::coroutine_handle<> top;      // owned: destroyed when the routine is swept
    std::coroutine_handle<> current;  // innermost suspended frame, resumed next
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    uint64_t armed_frame = 0;  // a wait never completes in the frame it was set
    std::function<bool()> predicate;
    bool done = false;
    bool cancelled = false;
    std::exception_ptr error;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it to completion as part of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Identifies a started routine; empty when the routine finished at once or was never started.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// --- waits ------------------------------------------------------------------------------------

struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Waits `seconds` of game time (scaled; frozen while timeScale is 0).
struct WaitForSeconds : WaitBase {
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
    float seconds;
};

// Waits `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime : WaitBase {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
    float seconds;
};

// Resumes in the next frame, after Update.
struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};

// Resumes at the end of the current frame, after rendering.
struct EndOfFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};

// Resumes in the first later frame in which the predicate holds (checked after Update).
struct WaitUntil : WaitBase {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const;
    std::function<bool()> predicate;
};

// Runs the routines of one world. Owned by the World; the frame loop calls the Resume steps.
class RoutineScheduler {
public:
    struct Clock {
        uint64_t frame = 0;
        double game_time = 0.0;
        double real_time = 0.0;
    };

    explicit RoutineScheduler(const Clock* clock) : clock_(clock) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine, std::string name = {});
    void Stop(RoutineHandle handle);
    void StopNamed(const Component* owner, const std::string& name);
    void StopAll(const Component* owner);

    // Frame step: routines waiting on a frame, game time, real time or a predicate.
    void ResumeWaiting();
    // Frame step: routines waiting for the end of the frame.
    void ResumeEndOfFrame();

    size_t RunningCount() const;
    const Clock& clock() const { return *clock_; }

private:
    bool IsDue(const RoutineState& s) const;
    void Resume(RoutineState& s);
    void Sweep();

    const Clock* clock_;
    uint64_t next_id_ = 1;
    std::vector<std::unique_ptr<RoutineState>> states_;
    // The same states by owner, so that stopping one component's routines (each component of each
    // released object) does not walk every routine of the world.
    std::unordered_map<const Component*, std::vector<RoutineState*>> by_owner_;
    int resuming_depth_ = 0;
};

}  // namespace platform
