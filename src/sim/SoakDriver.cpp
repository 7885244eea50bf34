#include "sim/SoakDriver.h"

#include "content/scenes/GameSceneNames.h"
#include "content/scenes/MenuSceneNames.h"
#include "driving/MainController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "sim/ScriptPlayer.h"

namespace {

namespace Menu = MenuSceneNames;
namespace Game = GameSceneNames;

// Lines the driver bot wins with the first train, two to a page of the line cards.
constexpr int kLines = 3;
constexpr int kLinesPerPage = 2;
// Missions played in turn on each line.
constexpr int kMissions = 10;
// Seconds into the first run of a visit at which it is restarted from the pause panel.
constexpr double kPauseRestartAt = 30.0;
// Nothing is pressed in the session's first second: the event lines take the coin balance of the first
// frame as their start, so a reward claimed in it would not be seen.
constexpr double kSettle = 1.0;

bool IsShown(const char* path) {
    const platform::GameObject* widget = platform::World::Current().Find(path);
    return widget && ScriptPlayer::Shown(*widget);
}

bool Loading(platform::World& world) {
    const platform::SceneState& scenes = world.scenes();
    return scenes.async || !scenes.pending.empty();
}

}  // namespace

void SoakDriver::Update() {
    platform::World& world = platform::World::Current();
    if ((session_clock_ += platform::Time::unscaledDeltaTime()) < kSettle || Loading(world)) return;
    if (!queue_.empty()) {
        PressQueued();
        return;
    }
    if (MainController::Instance) {
        PlayRun();
        return;
    }
    // The daily reward greets a new day; its card pays and closes.
    if (ScriptPlayer::Click(Menu::kDailyRewardClaim)) return;
    PlanVisit();
}

void SoakDriver::PlanVisit() {
    const int line = visits_ % kLines + 1;
    free_ride_ = visits_ % 2 == 1;
    ++visits_;
    wins_in_visit_ = 0;
    restarted_in_visit_ = false;
    queue_.emplace_back(free_ride_ ? Menu::kFreeRide : Menu::kPlay);
    for (int page = 0; page < (line - 1) / kLinesPerPage; ++page) queue_.emplace_back(Menu::kLineNext);
    const std::string card = std::string(Menu::kLinePages) + "/Page" +
                             std::to_string((line - 1) / kLinesPerPage) + "/Line" + std::to_string(line);
    queue_.push_back(card + (free_ride_ ? "/FreeRide" : "/Missions"));
    if (!free_ride_)
        queue_.push_back(std::string(Menu::kMissions) + "/Mission" +
                         std::to_string((visits_ / 2) % kMissions + 1));
    // Spends coins when it can; an unaffordable level leaves the button locked and the plan goes on.
    queue_.emplace_back(Menu::kSpeedBuy);
    queue_.emplace_back(Menu::kGo);
}

void SoakDriver::PlayRun() {
    const void* controller = MainController::Instance.get();
    if (controller != run_) {
        run_ = controller;
        run_clock_ = 0.0;
    }
    run_clock_ += platform::Time::unscaledDeltaTime();
    if (IsShown(Game::kWinNext)) {
        // The first win goes on to the next mission, the second plays it again, the third goes home.
        ++wins_in_visit_;
        if (wins_in_visit_ == 1) ++next_missions_;
        if (wins_in_visit_ == 2) ++restarts_;
        queue_.emplace_back(wins_in_visit_ == 1   ? Game::kWinNext
                            : wins_in_visit_ == 2 ? Game::kWinRestart
                                                  : Game::kWinMenu);
    } else if (IsShown(Game::kLoseRestart)) {
        // One more try, then home.
        queue_.emplace_back(restarted_in_visit_ ? Game::kLoseMenu : Game::kLoseRestart);
        restarts_ += restarted_in_visit_ ? 0 : 1;
        restarted_in_visit_ = true;
    } else if (free_ride_ && run_clock_ > free_ride_seconds) {
        queue_.emplace_back(Game::kPauseButton);
        queue_.emplace_back(Game::kPauseMenu);
    } else if (!free_ride_ && !restarted_in_visit_ && run_clock_ > kPauseRestartAt) {
        queue_.emplace_back(Game::kPauseButton);
        queue_.emplace_back(Game::kPauseRestart);
        ++restarts_;
        restarted_in_visit_ = true;
    }
}

void SoakDriver::PressQueued() {
    if (ScriptPlayer::Click(queue_.front())) {
        queue_.pop_front();
        waited_ = 0.0;
        return;
    }
    waited_ += platform::Time::unscaledDeltaTime();
    // The upgrade is the one step that may stay locked (not coins enough).
    if (queue_.front() == Menu::kSpeedBuy && waited_ > 1.0) {
        queue_.pop_front();
        waited_ = 0.0;
        return;
    }
    if (waited_ > patience) {
        platform::Log::Warning("soak: " + queue_.front() + " stayed out of reach; the plan goes on");
        ++missed_;
        queue_.clear();
        waited_ = 0.0;
    }
}
