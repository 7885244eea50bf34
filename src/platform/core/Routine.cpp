/*
 * Drives timed coroutines against a shared clock. Start takes over a routine's frame, ties it to a
 * RoutineState and runs it to its first wait; awaiting a wait object records in that state what is
 * awaited, and the two Resume passes continue the innermost frame once its wait is over.
 * Sub-routines share the state of the outermost routine, so one record describes the whole chain.
 * Stopping only sets a flag: the outermost frame is destroyed in Sweep, when no routine is on the
 * stack, or in the scheduler's destructor.
 */
#include "platform/core/Routine.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // A failed sub-routine does not continue its parent: control returns to Resume, which logs the
    // error and cancels the whole chain.
    if (p.continuation && p.state && !p.state->error) {
        p.state->current = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (state) state->error = std::current_exception();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The child joins the parent's state and becomes current, so a wait inside it suspends the whole
// chain and later resumes at the child. Returning its handle starts it at once.
std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->current = handle_;
    return handle_;
}

namespace {
// Waits are given in float seconds while clocks add up float steps; without slack, five steps of
// 0.02 s would fall just short of a 0.1 s wait.
constexpr double kTimeSlack = 1e-5;

void Arm(Routine::Handle h, WaitKind kind, double until = 0.0) {
    RoutineState* s = h.promise().state;
    s->current = h;
    s->wait = kind;
    s->until = until;
    s->armed_frame = s->scheduler->clock().frame;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineState* s = h.promise().state;
    Arm(h, WaitKind::GameTime, s->scheduler->clock().game_time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineState* s = h.promise().state;
    Arm(h, WaitKind::RealTime, s->scheduler->clock().real_time + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const { Arm(h, WaitKind::NextFrame); }
void EndOfFrame::await_suspend(Routine::Handle h) const { Arm(h, WaitKind::EndOfFrame); }

void WaitUntil::await_suspend(Routine::Handle h) const {
    Arm(h, WaitKind::Until);
    h.promise().state->predicate = predicate;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : states_)
        if (s->top) s->top.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->scheduler = this;
    state->owner = owner;
    state->id = next_id_++;
    state->name = std::move(name);
    Routine::Handle h = routine.release();
    h.promise().state = state.get();
    state->top = h;
    state->current = h;
    RoutineState* raw = state.get();
    states_.push_back(std::move(state));
    by_owner_[owner].push_back(raw);
    // Runs at once up to the first wait; a routine that ends here gets an empty handle and stays
    // listed until the next Sweep.
    Resume(*raw);
    if (raw->done || raw->cancelled) return {};
    return {raw->id};
}

// Only flagging lets a routine stop itself: it runs on to its next suspension and is freed later.
// Ids start at 1, so an empty handle matches nothing.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& s : states_)
        if (s->id == handle.id) s->cancelled = true;
}

void RoutineScheduler::StopNamed(const Component* owner, const std::string& name) {
    const auto it = by_owner_.find(owner);
    if (it == by_owner_.end()) return;
    for (RoutineState* s : it->second)
        if (s->name == name) s->cancelled = true;
}

void RoutineScheduler::StopAll(const Component* owner) {
    const auto it = by_owner_.find(owner);
    if (it == by_owner_.end()) return;
    for (RoutineState* s : it->second) s->cancelled = true;
}

bool RoutineScheduler::IsDue(const RoutineState& s) const {
    // A wait armed in frame 7 is first looked at in frame 8, even one of zero seconds.
    if (s.done || s.cancelled || s.armed_frame >= clock_->frame) return false;
    switch (s.wait) {
        case WaitKind::NextFrame: return true;
        // A 1.5 s wait armed at 10.0 has until = 11.5 and is due once the clock reaches 11.49999.
        case WaitKind::GameTime: return clock_->game_time + kTimeSlack >= s.until;
        case WaitKind::RealTime: return clock_->real_time + kTimeSlack >= s.until;
        case WaitKind::Until: return s.predicate && s.predicate();
        case WaitKind::EndOfFrame:
        case WaitKind::None: return false;
    }
    return false;
}

void RoutineScheduler::Resume(RoutineState& s) {
    s.wait = WaitKind::None;
    s.predicate = nullptr;
    ++resuming_depth_;
    s.current.resume();
    --resuming_depth_;
    if (s.error) {
        std::string where = s.owner && s.owner->gameObject() ? s.owner->gameObject()->Path() : "?";
        try {
            std::rethrow_exception(s.error);
        } catch (const std::exception& e) {
            Log::Error(std::string(e.what()) + " (routine " + s.name + " of " + where + ")");
        }
        s.error = nullptr;
        s.cancelled = true;
    } else if (s.top.done()) {
        s.done = true;
    }
}

void RoutineScheduler::ResumeWaiting() {
    // The count is fixed before the pass: routines started during it are appended and left for a
    // later pass, and indexing survives the vector's growth.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = states_[i].get();
        if (IsDue(*s)) Resume(*s);
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = states_[i].get();
        // There is no armed_frame check here, so a wait set earlier in this frame ends in it. A
        // routine that waits for the end of the frame again has already been passed and resumes at
        // the next call.
        if (!s->done && !s->cancelled && s->wait == WaitKind::EndOfFrame) Resume(*s);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (resuming_depth_ > 0) return;  // a routine is on the stack; its frame must not be freed now
    auto finished = [](const std::unique_ptr<RoutineState>& s) { return s->done || s->cancelled; };
    // The owner index must drop its raw pointers before erase_if frees the states they point to.
    for (auto& s : states_) {
        if (!finished(s)) continue;
        if (s->top) {
            s->top.destroy();
            s->top = {};
        }
        const auto owned = by_owner_.find(s->owner);
        std::erase(owned->second, s.get());
        if (owned->second.empty()) by_owner_.erase(owned);
    }
    std::erase_if(states_, finished);
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(states_.begin(), states_.end(),
                         [](const auto& s) { return !s->done && !s->cancelled; });
}

}  // namespace platform
