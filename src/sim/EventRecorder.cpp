/*
 * Turns a run into JSON event lines, partly from callbacks on the game's events and partly by
 * comparing the controller's state with what the previous Observe saw. Both ways push into
 * pending_, which Observe sorts, stamps with its time and empties. Attach ties the recorder to one
 * controller, wraps the win and lose bindings and sets the values Diff compares against; Detach
 * unties it and has to come before the next controller or the recorder's end. A state that changes
 * and changes back between two Observe calls leaves no trace in the comparisons.
 */
#include "sim/EventRecorder.h"

#include "missions/Tutorial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "content/scenes/GameSceneNames.h"
#include "driving/AdBreak.h"
#include "driving/Horn.h"
#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "missions/GameEvents.h"
#include "missions/Penalty.h"
#include "missions/Semaphore.h"
#include "missions/SpeedLimit.h"
#include "network/Station.h"
#include "onfoot/EnterExitPlayer.h"
#include "passengers/Passenger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"

namespace {

// The referee's diagnostic for a passed stop sign, written once per station visit: the one trace of an
// overrun that no state outlives (leaving the station clears the flag in the same step).
constexpr std::string_view kSignSkippedLine = "SIGN SKIPPED";

}  // namespace

// The sink captures this, so the recorder must stay at its address until the destructor puts the
// earlier sink back.
EventRecorder::EventRecorder() {
    // The run's lines only (its world's sink); what follows it hears them all the same.
    previous_sink_ = platform::Log::SetWorldSink([this](platform::LogLevel level, std::string_view line) {
        // The referee writes it on every first pass of a sign, also on leaving after a good stop; only a
        // sign passed without its stop is an overrun.
        if (line == kSignSkippedLine && controller_ && events_ && events_->not_stoped_at_station_yet)
            Push(Order::SignSkipped, "sign_skipped", {{"station", StationName()}});
        // Each line goes on to one listener only: the earlier world sink, else the process sink,
        // else the output, which takes lines from Warning up.
        if (previous_sink_)
            previous_sink_(level, line);
        else if (const platform::Log::Sink& process = platform::Log::GetSink())
            process(level, line);
        else if (level >= platform::LogLevel::Warning)
            platform::Log::ToOutput(level, line);
    });
}

EventRecorder::~EventRecorder() {
    // Comes first because the wrapped win and lose bindings capture this and must not outlive it.
    Detach();
    platform::Log::SetWorldSink(std::move(previous_sink_));
}

// Two decimals, halves away from zero: 12.346 becomes 12.35.
double EventRecorder::Hundredths(double x) {
    return std::round(x * 100.0) / 100.0;
}

void EventRecorder::Push(Order order, std::string event, Json fields) {
    pending_.push_back({order, std::move(event), std::move(fields)});
}

// Falls back to the name Diff last saw, so an event raised just after the train leaves still names
// its station until the next Diff clears it.
std::string EventRecorder::StationName() const {
    return controller_ && controller_->station_now() ? controller_->station_now()->name : station_name_;
}

// Events gathered since the last call all get this t, those from callbacks included, so it is the
// time of the observation and not of the event itself.
std::vector<EventRecorder::Json> EventRecorder::Observe(double t) {
    MainController* controller = MainController::Instance.get();
    WatchLesson();
    // Until its Start the controller has no train on the line and no mission.
    if (controller && controller->node && controller != controller_.get()) Attach(*controller);
    if (controller_) Diff(*controller_);

    // The first call only takes the balance as a baseline, so gold already held is not reported as
    // a gain. After that, going from 100 to 120 gives value 120 and delta 20. Attach leaves the
    // baseline alone, so a change between runs counts too.
    if (!gold_known_) {
        gold_known_ = true;
        gold_ = StaticData::gold;
    } else if (StaticData::gold != gold_) {
        Push(Order::Gold, "gold", {{"value", StaticData::gold}, {"delta", StaticData::gold - gold_}});
        gold_ = StaticData::gold;
    }

    // Callbacks push before Diff does, so the order of arrival says little. Order fixes the
    // sequence within one call, and the stable sort keeps events of equal order as they were
    // pushed.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& a, const Pending& b) { return a.order < b.order; });
    std::vector<Json> lines;
    for (Pending& p : pending_) {
        Json line = {{"t", Hundredths(t)}, {"event", p.event}};
        for (auto& [key, value] : p.fields.items()) line[key] = std::move(value);
        lines.push_back(std::move(line));
    }
    pending_.clear();
    return lines;
}

// Follows the tutor rather than the attached controller: it works before Attach has run, and
// Detach does not touch its connection.
void EventRecorder::WatchLesson() {
    const MainController* controller = MainController::Instance.get();
    if (!controller || !controller->tutor || controller->tutor == lesson_) return;
    lesson_ = controller->tutor;
    lesson_step_ = lesson_->OnLessonStep.Connect([this](int step) {
        Push(Order::Lesson, "lesson", {{"step", step}});
    });
}

void EventRecorder::Attach(MainController& controller) {
    // The previous events must get their own bindings back before win_method_ and lose_method_ are
    // overwritten below. The outcome and stars start afresh here, while passengers_, stops_ and
    // max_kmh_ are left as they are.
    Detach();
    controller_ = &controller;
    events_ = controller.events;
    outcome_ = Outcome::None;
    stars_.reset();
    GameEvents& events = *events_;
    stop_graded_ = events.OnStopGraded.Connect([this](const StopGrade::Graded& stop) {
        Push(Order::Graded, "stop_grade",
             {{"station", stop.station},
              {"distance", Hundredths(stop.distance)},
              {"grade", StopGrade::Name(stop.grade)}});
    });

    if ((ad_break_ = controller.ad_break))
        advert_ = ad_break_->OnOpened.Connect([this] { Push(Order::Advert, "interstitial"); });

    achievement_ = events.OnAchievement.Connect([this](const Achievements::Earned& earned) {
        Push(Order::Achievement, "achievement", {{"key", earned.key}, {"level", earned.level}});
    });

    if ((semaphore_ = events.semaphore))
        signal_passed_ = semaphore_->OnPassed.Connect([this](bool red) {
            Push(Order::Hazard, "signal", {{"red", red}});
        });
    if ((speed_limit_ = events.speed_limit))
        limit_armed_ = speed_limit_->OnArmed.Connect([this](float kmh) {
            Push(Order::Hazard, "speed_limit", {{"kmh", kmh}});
        });
    // Every passenger of the line waits on a platform spot from the start, its segment active or not.
    for (Passenger* passenger : platform::World::Current().FindObjectsOfType<Passenger>(true)) {
        boardings_.push_back(passenger->OnFinished.Connect([this](Passenger& man) {
            // The station above the passenger in the hierarchy names the event; StationName stands
            // in when there is none.
            const Station* home = man.GetComponentInParent<Station>();
            ++passengers_;
            Push(Order::Passenger, "passenger_entered", {{"station", home ? home->name : StationName()}});
        }));
    }
    // The referee's outcome goes through these two bindings, the countdown's and the coin loss included.
    win_method_ = events.win_method;
    // The referee's own method runs first, because the pause flag and the stars are read as it
    // leaves them.
    events.win_method = [this] {
        win_method_();
        // A free ride on a line other than the newest goes on after its "win": no outcome yet.
        if (!controller_ || !controller_->pause) return;
        outcome_ = Outcome::Win;
        // Left empty for a free ride, which keeps it apart from a mission won with zero stars.
        if (events_ && !events_->mission.freeride) stars_ = events_->stars;
        Push(Order::Outcome, "win", {{"reward", events_ ? events_->mission.reward : 0}});
    };
    lose_method_ = events.lose_method;
    // Wrapped like the win but without the pause check, so each call counts as an outcome. The
    // text is read after the referee's method has run.
    events.lose_method = [this] {
        lose_method_();
        outcome_ = Outcome::Lose;
        const platform::Text* text = controller_ ? controller_->lose_text.get() : nullptr;
        Push(Order::Outcome, "lose",
             {{"reason", events_ ? events_->lose_reason : ""}, {"text", text ? text->text : ""}});
    };

    const ::Mission& mission = events.mission;
    Push(Order::Run, "run_started",
         {{"line", StaticData::CurrentLine},
          {"mission", StaticData::CurrentLevel},
          {"start", mission.station_start},
          {"finish", mission.station_finish},
          {"revers", events.revers_mission}});

    // Doors, direction and camera start from the controller's present values and stay silent until
    // they change. Station and stop start empty, so a run that begins at a station reports it in
    // the Diff that follows at once.
    station_.reset();
    station_name_.clear();
    stopped_ = false;
    doors_open_ = controller.doorsOpen;
    revers_ = controller.revers;
    camera_ = controller.cam_pos_id();
    banner_shown_ = false;
    on_foot_ = "cab";
}

void EventRecorder::Detach() {
    signal_passed_.Disconnect();
    limit_armed_.Disconnect();
    stop_graded_.Disconnect();
    achievement_.Disconnect();
    advert_.Disconnect();
    ad_break_.reset();
    boardings_.clear();
    // Putting the bindings back also drops the lambdas that capture this. On the first Attach
    // events_ is still empty and there is nothing to restore.
    if (events_) {
        events_->win_method = std::move(win_method_);
        events_->lose_method = std::move(lose_method_);
    }
    controller_.reset();
    events_.reset();
}

void EventRecorder::Diff(const MainController& controller) {
    // The highest speed seen at an observation; a peak between two calls is not caught.
    max_kmh_ = std::max(max_kmh_, controller.kmh());

    // The old name has to be pushed before it is overwritten. Going from one station straight to
    // another within one call gives both events, and Order decides which line comes first.
    if (controller.station_now() != station_) {
        if (!station_name_.empty()) Push(Order::LeftStation, "left_station", {{"station", station_name_}});
        station_ = controller.station_now();
        station_name_ = station_ ? station_->name : "";
        if (station_) Push(Order::Station, "station_reached", {{"station", station_name_}});
    }
    // Has to follow the station comparison, as it uses the station_ and station_name_ just
    // updated: a train that arrives and stops between two calls still gets its stop under the
    // right name. A stop seen with no station sets stopped_ all the same, so it is not reported
    // later when a station appears.
    if (controller.stop_on_station() != stopped_) {
        stopped_ = controller.stop_on_station();
        if (stopped_ && station_) {
            ++stops_;
            const platform::Vector3 sign = station_->GetStopSign(!controller.revers)->transform()->position();
            // A straight-line distance without a sign: 3 units short of the stop sign and 3 units
            // past it both give 3.
            const float distance = platform::Math::Distance(controller.player->transform()->position(), sign);
            Push(Order::Stopped, "stopped", {{"station", station_name_}, {"distance", Hundredths(distance)}});
        }
    }
    if (controller.doorsOpen != doors_open_) {
        doors_open_ = controller.doorsOpen;
        Push(Order::Doors, "doors", {{"open", doors_open_}});
    }
    if (controller.revers != revers_) {
        revers_ = controller.revers;
        Push(Order::Direction, "direction", {{"revers", revers_}});
    }
    if (controller.cam_pos_id() != camera_) {
        camera_ = controller.cam_pos_id();
        Push(Order::Camera, "camera", {{"mount", camera_}});
    }
    WatchHorn();
    if (events_ && events_->penalty) WatchBanner(*events_->penalty);
    WatchDriver(controller);
}

void EventRecorder::WatchHorn() {
    // Looked up by path until found and then kept. With no horn button the horn counts as silent.
    if (!horn_button_)
        if (const platform::GameObject* button = platform::World::Current().Find(GameSceneNames::kHornButton))
            horn_button_ = button->GetComponent<Horn>();
    const bool sounding = horn_button_ && horn_button_->sounding();
    if (sounding == horn_) return;
    horn_ = sounding;
    Push(Order::Horn, "horn", {{"sounding", horn_}});
}

void EventRecorder::WatchDriver(const MainController& controller) {
    const platform::GameObject* figure = controller.fpsController.get();
    const EnterExitPlayer* player = figure ? figure->GetComponent<EnterExitPlayer>() : nullptr;
    if (!player) return;
    // The order of the tests decides: an inactive figure is "cab" whatever its flags say, and
    // inCabin is asked before inside. An active figure with inCabin false, inside true and
    // isPassenger false gives "carriage".
    const char* state = !figure->activeSelf()    ? "cab"
                        : player->inCabin        ? "cab_on_foot"
                        : !player->inside        ? "platform"
                        : controller.isPassenger ? "passenger"
                                                 : "carriage";
    if (on_foot_ == state) return;
    on_foot_ = state;
    const platform::Vector3 at = figure->transform()->position();
    Push(Order::OnFoot, "on_foot",
         {{"state", on_foot_}, {"position", {Hundredths(at.x), Hundredths(at.y), Hundredths(at.z)}}});
}

void EventRecorder::WatchBanner(const Penalty& banner) {
    const bool shown = banner.gameObject()->activeSelf();
    const std::string title = banner.type_label ? banner.type_label->text : "";
    const std::string value = banner.value_label ? banner.value_label->text : "";
    // Without a group the alpha stays at 1, so only new texts or a fresh appearance count as
    // another showing.
    const float alpha = banner.alpha_group ? banner.alpha_group->alpha : 1.0f;
    // Show puts the banner up at full opacity with its texts; a banner already up is shown again when
    // its texts change or its fade starts over.
    const bool shown_again = shown && (!banner_shown_ || title != banner_title_ || value != banner_value_ ||
                                       alpha > banner_alpha_);
    // Alpha going from 0.6 to 0.3 is the same banner fading; a jump from 0.3 back to 1.0 is a new
    // penalty even with the same texts.
    if (shown_again) {
        int amount = 0;
        // Reads the leading integer, sign included: "-50" gives -50. A text that does not start
        // with a number leaves the amount at 0.
        std::sscanf(value.c_str(), "%d", &amount);
        Push(Order::Penalty, "penalty", {{"title", title}, {"value", amount}});
    }
    // Stored on every call, not only on a showing, so the alpha is compared with the latest step
    // of the fade. Held at the 1.0 of the first showing, it could never be exceeded by a fade that
    // starts over.
    banner_shown_ = shown;
    banner_title_ = title;
    banner_value_ = value;
    banner_alpha_ = alpha;
}
