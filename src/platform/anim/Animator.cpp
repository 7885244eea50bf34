/*
 * Turns a table of named states and transitions into a pose for the object on each update.
 * Building the table turns state and trigger names into positions in its lists, and an animator
 * keeps its own trigger flags at the same positions. Game code sets parameters and triggers at any
 * time, but they take effect only in Update, which tries the transitions first, then moves the
 * clock, then applies the pose. A state index of -1 means there is nothing to play; SetController
 * has to supply a table with states before anything moves.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

namespace {
int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

bool Holds(const Animator::Condition& condition, float value) {
    switch (condition.compare) {
        case Animator::Compare::Greater:
            return value > condition.value;
        case Animator::Compare::Less:
            return value < condition.value;
        case Animator::Compare::Equals:
            return value == condition.value;
        case Animator::Compare::NotEqual:
            return value != condition.value;
    }
    return false;
}
}  // namespace

// --- Controller ---------------------------------------------------------------------------------

Animator::Controller::Controller(std::string name_) : name(std::move(name_)) {}

Animator::Controller& Animator::Controller::AddState(State state) {
    if (FindState(state.name) >= 0) {
        Log::Warning("Animator controller '" + name + "' already has a state '" + state.name + "'");
        return *this;
    }
    states_.push_back(std::move(state));
    return *this;
}

Animator::Controller& Animator::Controller::AddTransition(const Transition& transition) {
    // -1 stands both for "any state" and for a name not found, so the check below looks at the
    // text again to tell the two apart.
    const int from = transition.from.empty() ? -1 : FindState(transition.from);
    const int to = FindState(transition.to);
    if (to < 0 || (from < 0 && !transition.from.empty())) {
        Log::Warning("Animator controller '" + name + "': the transition from '" + transition.from +
                     "' to '" + transition.to + "' names a state it does not have; dropped");
        return *this;
    }
    int trigger = -1;
    if (!transition.trigger.empty()) {
        trigger = FindTrigger(transition.trigger);
        if (trigger < 0) {
            // The slot is the size before the push: with two triggers known, a new one gets slot
            // 2. Later transitions naming the same trigger share that slot.
            trigger = static_cast<int>(triggers_.size());
            triggers_.push_back(transition.trigger);
        }
    }
    links_.push_back({from, to, trigger, transition.conditions, transition.at_end});
    return *this;
}

int Animator::Controller::FindState(std::string_view state) const {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == state; });
    return it == states_.end() ? -1 : static_cast<int>(it - states_.begin());
}

int Animator::Controller::FindTrigger(std::string_view trigger) const {
    return IndexOf(triggers_, trigger);
}

// --- Animator -----------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const Controller> controller) {
    controller_ = std::move(controller);
    // An empty table is treated like no table, which keeps the index from pointing into an empty
    // list.
    state_ = controller_ && !controller_->states_.empty() ? 0 : -1;
    state_time_ = 0.0f;
    triggers_.assign(controller_ ? controller_->triggers_.size() : 0, false);
}

int Animator::TriggerSlot(std::string_view trigger) {
    const int slot = controller_ ? controller_->FindTrigger(trigger) : -1;
    if (slot < 0 && IndexOf(warned_triggers_, trigger) < 0) {
        warned_triggers_.emplace_back(trigger);
        Log::Warning("Animator has no trigger '" + std::string(trigger) + "' (" + gameObject()->Path() + ")");
    }
    // A table that gained triggers after it was handed out still gets a slot for each.
    if (slot >= 0 && static_cast<size_t>(slot) >= triggers_.size()) triggers_.resize(slot + 1, false);
    return slot;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (int slot = TriggerSlot(trigger); slot >= 0) triggers_[slot] = true;
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (int slot = TriggerSlot(trigger); slot >= 0) triggers_[slot] = false;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    // The map's transparent comparison finds a string_view directly, so a key string is built only
    // the first time a parameter is set.
    if (auto it = parameters_.find(parameter); it != parameters_.end())
        it->second = value;
    else
        parameters_.emplace(std::string(parameter), value);
}

float Animator::GetFloat(std::string_view parameter) const {
    auto it = parameters_.find(parameter);
    return it == parameters_.end() ? 0.0f : it->second;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return state_ >= 0 ? controller_->states_[state_].name : none;
}

float Animator::normalizedTime() const {
    if (state_ < 0) return 0.0f;
    const float length = controller_->states_[state_].length;
    // A state without length counts as finished at once, which avoids dividing by zero and lets
    // its at_end transitions pass on the next update.
    return length > 0.0f ? state_time_ / length : 1.0f;
}

bool Animator::Allows(const Controller::Link& link) const {
    // A link with a source needs that state to be current. An any-state link is instead barred
    // while its target is current, since it would otherwise restart that state on every frame its
    // conditions hold.
    if (link.from >= 0 ? link.from != state_ : link.to == state_) return false;
    // The table can hold more triggers than this animator has flags for; a slot beyond the flags
    // counts as not set.
    if (link.trigger >= 0 &&
        (static_cast<size_t>(link.trigger) >= triggers_.size() || !triggers_[link.trigger]))
        return false;
    if (link.at_end && normalizedTime() < 1.0f) return false;
    return std::all_of(link.conditions.begin(), link.conditions.end(),
                       [&](const Condition& c) { return Holds(c, GetFloat(c.parameter)); });
}

void Animator::TakeTransition() {
    for (const Controller::Link& link : controller_->links_) {
        if (!Allows(link)) continue;
        // Only the link that fires uses up its trigger. A link whose trigger is set but whose
        // conditions fail leaves it waiting.
        if (link.trigger >= 0) triggers_[link.trigger] = false;
        state_ = link.to;
        state_time_ = 0.0f;
        return;
    }
}

void Animator::Update() {
    if (state_ < 0) return;
    // Runs before the clock moves, so a state that reaches its end in this frame still shows its
    // end pose, and its at_end transition fires in the next one.
    TakeTransition();
    const State& state = controller_->states_[state_];
    // A negative speed runs the clock backwards, and the clamp stops it at the start of the state.
    state_time_ = std::max(0.0f, state_time_ + gameObject()->world().time().delta_time * speed);
    if (!state.pose) return;
    const float t = normalizedTime();
    // With length 2 and clock 5, t is 2.5: a looping state is posed at 0.5, any other is held at
    // 1.
    state.pose(*gameObject(), state.loop ? t - std::floor(t) : std::min(t, 1.0f));
}

}  // namespace platform
