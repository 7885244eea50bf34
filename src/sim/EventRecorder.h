#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

class AdBreak;
class GameEvents;
class Horn;
class MainController;
class Tutorial;
class Passenger;
class Penalty;
class Semaphore;
class SpeedLimit;
class Station;

// Turns a headless session into metro-sim's event lines. What the game classes announce (a signal
// passed, a speed limit armed, a passenger aboard, the referee's win or loss, an overrun sign in the
// log) is taken as it happens; what they only show (the station, a stop, the doors, coins, the penalty
// banner, the direction, the camera) is read off the controller after each frame. A frame's lines are
// put in the order those things happen within one physics step.
//
// Lives for one session in one world; a restart or the next mission is picked up as a new run.
class EventRecorder {
public:
    using Json = nlohmann::ordered_json;
    enum class Outcome { None, Win, Lose };

    EventRecorder();
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Times, distances and speeds go on the lines to the hundredth.
    static double Hundredths(double x);

    // The lines of the frame just run, stamped `t`.
    std::vector<Json> Observe(double t);
    // Listens to the driving lesson of the run's scene. The lesson shows its first text as the run
    // starts, before the run is attached; call it once the scene is built, before its first frame.
    void WatchLesson();

    // Of the run now on (the last one, once the session is over).
    Outcome outcome() const { return outcome_; }
    // Over the whole session.
    int stops() const { return stops_; }
    int passengers() const { return passengers_; }
    // Of a won mission run; empty otherwise (a loss, a run cut off, a free ride).
    std::optional<int> stars() const { return stars_; }
    float max_kmh() const { return max_kmh_; }

private:
    // Ranks of the lines of one frame: the order of a physics step (stop check, then passengers,
    // hazards and the referee), the outcome last.
    enum class Order {
        Run,
        Lesson,
        Station,
        Stopped,
        Graded,
        SignSkipped,
        LeftStation,
        Doors,
        OnFoot,
        Passenger,
        Hazard,
        Penalty,
        Gold,
        Achievement,
        Direction,
        Camera,
        Horn,
        Outcome,
        Advert
    };

    struct Pending {
        Order order;
        std::string event;
        Json fields;
    };

    void Push(Order order, std::string event, Json fields = Json::object());
    void Attach(MainController& controller);

    void Detach();
    void Diff(const MainController& controller);
    void WatchBanner(const Penalty& banner);
    void WatchDriver(const MainController& controller);
    void WatchHorn();
    std::string StationName() const;

    platform::Log::Sink previous_sink_;
    std::vector<Pending> pending_;

    platform::Ref<MainController> controller_;
    platform::Ref<Tutorial> lesson_;
    platform::ScopedConnection lesson_step_;
    platform::Ref<GameEvents> events_;
    platform::Ref<Semaphore> semaphore_;
    platform::Ref<SpeedLimit> speed_limit_;
    platform::ScopedConnection signal_passed_;
    platform::ScopedConnection limit_armed_;
    platform::ScopedConnection stop_graded_;
    platform::ScopedConnection achievement_;
    platform::Ref<AdBreak> ad_break_;
    platform::ScopedConnection advert_;
    // One per passenger of the line, on its OnFinished.
    std::vector<platform::ScopedConnection> boardings_;
    // The referee's bindings before they were wrapped, put back on Detach.
    std::function<void()> win_method_;
    std::function<void()> lose_method_;

    // What the last frame showed.
    platform::Ref<Station> station_;
    std::string station_name_;
    bool stopped_ = false;
    bool doors_open_ = false;
    bool revers_ = false;
    int camera_ = 0;
    bool horn_ = false;
    platform::Ref<Horn> horn_button_;
    bool banner_shown_ = false;
    std::string banner_title_;
    std::string banner_value_;
    float banner_alpha_ = 0.0f;
    // Where the driver is: "cab", "platform", "carriage", "passenger" or "cab_on_foot".
    std::string on_foot_ = "cab";
    bool gold_known_ = false;
    int gold_ = 0;

    Outcome outcome_ = Outcome::None;
    std::optional<int> stars_;
    int stops_ = 0;
    int passengers_ = 0;
    float max_kmh_ = 0.0f;
};
