/*
 * Plays a scenario's timed steps against the live scene, driven by repeated PlayUntil calls that
 * pass the run's clock. Each due step goes through Perform, which turns it into a button press,
 * lever move, held stick, horn or mouse movement and answers whether it took effect. A step that
 * did not is tried again on later calls until its wait runs out, holding back the steps behind it.
 * Stick and horn outlast the call that starts them: an end time is stored, and a later PlayUntil
 * lets go.
 */
#include "sim/ScriptPlayer.h"

#include <algorithm>
#include <sstream>

#include <cmath>

#include "content/scenes/GameSceneNames.h"
#include "driving/MainController.h"
#include "platform/app/Screen.h"
#include "platform/core/EchoedText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/MouseLook.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "sim/DriverLog.h"

namespace gsn = GameSceneNames;

namespace {

// Times are sums of float frame steps: a step due "now" must not wait a frame for a rounding error.
constexpr double kSlack = 1e-6;

platform::InputState& Input() {
    return platform::World::Current().Service<platform::InputState>();
}

// The raw stick reading that comes out of the dead zone as `value`.
float StickReading(float value) {
    // The formula below would turn 0 into the edge of the dead zone instead of a stick at rest.
    if (value == 0.0f) return 0.0f;
    const float dead = platform::InputState::kStickDeadZone;
    // Squeezes 0..1 into the span beyond the dead zone, so full stays full: with a dead zone of
    // 0.2, 0.5 is sent as 0.6 and -1 as -1.
    return std::copysign(std::fabs(value) * (1.0f - dead) + dead, value);
}

// The look that a drag turns now: the walking figure's, or the free cabin view's.
const platform::MouseLook* LookInUse() {
    const MainController* controller = MainController::Instance.get();
    if (!controller) return nullptr;
    const platform::GameObject* figure = controller->fpsController.get();
    // An active walking figure wins over the cabin view; with neither in use the result is null
    // and the look step has to wait.
    if (figure && figure->activeInHierarchy())
        if (const auto* walker = figure->GetComponent<platform::FirstPersonController>())
            return &walker->mouseLook;
    return controller->camIsCabine() ? controller->m_MouseLook.get() : nullptr;
}

}  // namespace

// Holds are released before new steps play, so a horn step due just as the last one ends is a
// second press, not a longer first.
void ScriptPlayer::PlayUntil(double t) {
    ReleaseStick(t);
    ReleaseHorn(t);
    // The increment runs for a step that was done or given up, but not on the return for a waiting
    // one, so previous_done_ keeps the time its predecessor finished.
    for (; next_ < steps_.size() && steps_[next_].t <= t + kSlack; ++next_, previous_done_ = t) {
        const Scenario::Step& step = steps_[next_];
        if (Perform(step, t)) continue;
        // Still waiting for its widget: this step and every later one stay for the next frames. A
        // step held up behind a waiting one has its whole wait from when that one was done.
        if (t + kSlack < std::max(step.t, previous_done_) + step.wait) return;
        // The wait is over: a step at 10 s with a wait of 5, behind one done at 12, is given up at
        // 17. It counts as failed and the loop goes on to the next step in the same call.
        std::ostringstream line;
        line << "script at " << step.t << " s: ";
        if (step.click.empty())
            line << "nothing on screen to " << Scenario::ActionName(step.action);
        else
            line << "no shown, pressable button at " << platform::EchoedText::Quoted(step.click);
        line << "; the step did nothing";
        platform::Log::Warning(line.str());
        ++failed_;
    }
}

// A disabled canvas leaves its objects active, so the widget and all its ancestors are checked for
// one.
bool ScriptPlayer::Shown(const platform::GameObject& widget) {
    if (!widget.activeInHierarchy()) return false;
    for (const platform::Transform* t = widget.transform(); t; t = t->parent())
        if (const auto* canvas = t->gameObject()->GetComponent<platform::Canvas>();
            canvas && !canvas->enabled())
            return false;
    return true;
}

bool ScriptPlayer::Click(const std::string& path) {
    platform::GameObject* widget = platform::World::Current().Find(path);
    auto* button = widget && Shown(*widget) ? widget->GetComponent<platform::Button>() : nullptr;
    return button && Reachable(*widget) && DriverLog::Press(*button);
}

// Tests the widget's centre only: the front hit there must be the widget or something inside it. A
// label on the button passes, a panel drawn over it does not.
bool ScriptPlayer::Reachable(const platform::GameObject& widget) {
    const auto* rect = widget.GetComponent<platform::RectTransform>();
    if (!rect) return false;
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    const std::vector<platform::Graphic*> hits =
        platform::EventSystem::current().RaycastAll(rect->ScreenRect(width, height).center());
    if (hits.empty()) return false;
    for (const platform::Transform* t = hits.front()->transform(); t; t = t->parent())
        if (t->gameObject() == &widget) return true;
    return false;
}

bool ScriptPlayer::Walk(platform::Vector2 stick, double until) {
    const MainController* controller = MainController::Instance.get();
    if (!controller || !controller->fpsController || !controller->fpsController->activeInHierarchy())
        return false;
    DriverLog::SetStick(platform::GamepadAxis::LeftStickX, StickReading(stick.x));
    DriverLog::SetStick(platform::GamepadAxis::LeftStickY, StickReading(stick.y));
    walk_until_ = until;
    return true;
}

// A negative walk_until_ means no walk is on, so the stick is centred once, not on every call.
void ScriptPlayer::ReleaseStick(double t) {
    if (walk_until_ < 0.0 || t + kSlack < walk_until_) return;
    DriverLog::SetStick(platform::GamepadAxis::LeftStickX, 0.0f);
    DriverLog::SetStick(platform::GamepadAxis::LeftStickY, 0.0f);
    walk_until_ = -1.0;
}

bool ScriptPlayer::SoundHorn(double until) {
    const platform::GameObject* button = platform::World::Current().Find(gsn::kHornButton);
    Horn* horn = button ? button->GetComponent<Horn>() : nullptr;
    if (!horn) return false;
    // A horn already held is not pressed again; only its end moves, even to an earlier time. Held
    // from 3 s to 8 s, a one-second step at 4 s ends it at 5 s.
    if (!horn_) DriverLog::SetHorn(*horn, true);
    horn_ = horn;
    horn_until_ = until;
    return true;
}

void ScriptPlayer::ReleaseHorn(double t) {
    if (!horn_ || t + kSlack < horn_until_) return;
    DriverLog::SetHorn(*horn_, false);
    horn_.reset();
}

bool ScriptPlayer::Look(platform::Vector2 degrees) {
    const platform::MouseLook* look = LookInUse();
    if (!look) return false;
    platform::InputState& input = Input();
    const float per_pixel = platform::InputState::kMousePerPixel;
    // Divides out the look's own scaling to get pixels from degrees: at sensitivity 2 and 0.1 per
    // pixel, 30 degrees take 150 pixels.
    DriverLog::MoveMouse(input.mousePosition(), {degrees.x / (look->XSensitivity * per_pixel),
                                                 degrees.y / (look->YSensitivity * per_pixel)});
    return true;
}

// A click path takes precedence over the action. False makes PlayUntil retry the whole step, so a
// passenger step whose second press fails starts again from its first.
bool ScriptPlayer::Perform(const Scenario::Step& step, double t) {
    if (!step.click.empty()) return Click(step.click);
    using Action = Scenario::Action;
    switch (step.action) {
        case Action::Throttle:
            return CabControls::Move(controls_.Throttle(), step.value);
        case Action::Brake:
            return CabControls::Move(controls_.Brake(), step.value);
        case Action::PowerKey:
            return CabControls::Notch(controls_.Throttle(), static_cast<int>(step.value));
        case Action::BrakeKey:
            return CabControls::Notch(controls_.Brake(), static_cast<int>(step.value));
        case Action::CloseBriefing:
            return controls_.TapThrough(gsn::kBriefingClose);
        case Action::Reverser:
            return controls_.Press({gsn::kReverser});
        case Action::Doors:
            return controls_.Press({gsn::kArcadeDoors, gsn::kHardcoreDoors});
        case Action::Camera:
            return controls_.Press({gsn::kCameraButton});
        case Action::Lights:
            return controls_.Press({gsn::kLightsButton});
        case Action::Pause:
            return controls_.Press({gsn::kPauseButton});
        case Action::Resume:
            return controls_.Press({gsn::kPauseResume});
        case Action::PassengerMode:
            // The offer opens on the first tap and the ride is bought on its start button.
            return controls_.Press({gsn::kPassengerButton}) && controls_.Press({gsn::kPassengerStart});
        case Action::Restart:
            return controls_.Press({gsn::kWinRestart, gsn::kLoseRestart, gsn::kPauseRestart});
        case Action::NextLevel:
            return controls_.Press({gsn::kWinNext});
        case Action::Menu:
            return controls_.Press({gsn::kWinMenu, gsn::kLoseMenu, gsn::kPauseMenu});
        case Action::GetOut:
            return controls_.Press({gsn::kGetOutButton});
        case Action::GetIn:
            return controls_.Press({gsn::kGetInButton});
        case Action::BoardCarriage:
            return controls_.Press({gsn::kGetInCarriageButton});
        case Action::LeaveCarriage:
            return controls_.Press({gsn::kGetOutCarriageButton});
        case Action::EnterCab:
            return controls_.Press({gsn::kGetInCabinButton});
        case Action::LeaveCab:
            return controls_.Press({gsn::kGetOutCabinButton});
        case Action::Walk:
            // The hold counts from when the step gets through, not from its due time: due at 10 s,
            // done at 12 s, a three-second walk ends at 15 s.
            return Walk(step.pair, t + step.duration);
        case Action::Look:
            return Look(step.pair);
        case Action::Horn:
            return SoundHorn(t + step.duration);
    }
    // Every listed action returns above; one added without a case would wait here and then count
    // as failed.
    return false;
}
