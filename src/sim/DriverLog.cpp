/*
 * Carries out a driver's deeds on the game's widgets and, while the current world records, adds
 * each one to that world's log with its frame and phase. The calls act first and ask for the log
 * afterwards, so an entry tells what the widget took rather than what was asked of it. Perform
 * goes the other way: it finds the widget by its stored path and repeats the deed on it directly,
 * which adds no new entry.
 */
#include "sim/DriverLog.h"

#include <utility>

#include "content/controls/LeverNotch.h"
#include "driving/Horn.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace {

platform::InputState& Input() {
    return platform::World::Current().Service<platform::InputState>();
}

template <class T>
T* At(const std::string& path) {
    platform::GameObject* object = platform::World::Current().Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void DriverLog::Start() {
    platform::World::Current().Service<DriverLog>().recording_ = true;
}

DriverLog* DriverLog::Recording() {
    DriverLog* log = platform::World::Current().FindService<DriverLog>();
    return log && log->recording_ ? log : nullptr;
}

void DriverLog::Keep(Action action) {
    const platform::TimeState& time = platform::World::Current().time();
    action.frame = time.frame_count;
    // The between-frames flag is tested first, so a script's step gets BetweenFrames whatever
    // in_fixed_step says.
    action.phase = between_frames_     ? Phase::BetweenFrames
                   : time.in_fixed_step ? Phase::FixedUpdate
                                        : Phase::Update;
    actions_.push_back(std::move(action));
}

bool DriverLog::Press(platform::Button& button) {
    // A refused click leaves no entry, so a replay is not asked to repeat a press that did
    // nothing.
    if (!button.Click()) return false;
    if (DriverLog* log = Recording()) log->Keep({.kind = Kind::Click, .path = button.gameObject()->Path()});
    return true;
}

// Needs the value from before the move: a lever pushed to its top when already there adds nothing.
// What is kept is the slider's own value, not the fraction or the notch count.
void DriverLog::KeepLever(const platform::Slider& lever, float before) {
    if (DriverLog* log = Recording(); log && lever.value() != before)
        log->Keep({.kind = Kind::Lever, .path = lever.gameObject()->Path(), .values = {lever.value()}});
}

void DriverLog::MoveLever(platform::Slider& lever, float fraction) {
    const float before = lever.value();
    lever.SetNormalizedValue(fraction);
    KeepLever(lever, before);
}

void DriverLog::StepLever(platform::Slider& lever, int notches) {
    const float before = lever.value();
    LeverNotch::Step(lever, notches);
    KeepLever(lever, before);
}

void DriverLog::SetStick(platform::GamepadAxis axis, float value) {
    Input().SetGamepadAxis(axis, value);
    // Unlike a lever, the stick is kept on every call, even when the value repeats. The axis
    // number travels as a float in values[0], and Perform casts it back.
    if (DriverLog* log = Recording())
        log->Keep({.kind = Kind::Axis, .path = {}, .values = {static_cast<float>(axis), value}});
}

void DriverLog::MoveMouse(platform::Vector2 position, platform::Vector2 delta) {
    Input().MoveMouse(position, delta);
    if (DriverLog* log = Recording())
        log->Keep({.kind = Kind::Mouse, .path = {}, .values = {position.x, position.y, delta.x, delta.y}});
}

void DriverLog::SetHorn(Horn& horn, bool down) {
    if (down)
        horn.Press();
    else
        horn.Release();
    if (DriverLog* log = Recording())
        log->Keep({.kind = down ? Kind::HornDown : Kind::HornUp, .path = horn.gameObject()->Path()});
}

bool DriverLog::Perform(const Action& action) {
    switch (action.kind) {
        case Kind::Click: {
            auto* button = At<platform::Button>(action.path);
            return button && button->Click();
        }
        case Kind::Lever: {
            auto* lever = At<platform::Slider>(action.path);
            // The end value is set outright, so a move by fraction and a step by notches replay
            // the same way.
            if (lever) lever->SetValue(action.values[0]);
            return lever != nullptr;
        }
        case Kind::Axis:
            Input().SetGamepadAxis(static_cast<platform::GamepadAxis>(static_cast<int>(action.values[0])),
                                   action.values[1]);
            return true;
        case Kind::Mouse:
            Input().MoveMouse({action.values[0], action.values[1]}, {action.values[2], action.values[3]});
            return true;
        case Kind::HornDown:
        case Kind::HornUp: {
            Horn* horn = At<Horn>(action.path);
            if (horn && action.kind == Kind::HornDown) horn->Press();
            if (horn && action.kind == Kind::HornUp) horn->Release();
            return horn != nullptr;
        }
    }
    // Reached only with a kind outside the enum, since each case above returns.
    return false;
}
