#pragma once
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "sim/CabControls.h"
#include "sim/SpeedModel.h"
#include "sim/StoppingDistance.h"
#include "sim/TrackAhead.h"

class MainController;
class Semaphore;
class Station;

// Drives the player's train through the cab's own widgets, as a player would: the throttle and brake
// levers, the door button and the briefing's close button. It runs to its speed cap, brakes along the
// controller's own braking curve so as to come to rest at the stop sign, works the doors, waits and
// departs; in free ride it keeps under an armed speed limit and halts before a red signal.
//
// Put it on an object kept across scene loads: it follows MainController::Instance from run to run
// (restart, next mission) and idles while no run is on.
class DriverBot : public platform::Component {
public:
    enum class StopAt {
        // Every station on the way.
        All,
        // Only where the mission needs a stop: its finish, its start when the run begins short of it, and
        // every station when the mission has all stops.
        Required,
        // None at all.
        None
    };

    struct Options {
        // Speed cap in km/h; empty: the train's top speed.
        std::optional<float> max_kmh;
        StopAt stop_at = StopAt::Required;
        // Metres short of the stop sign to come to rest at.
        float stop_offset = 0.0f;
        // Seconds the doors stay open at a stop.
        float dwell = 6.0f;
    };

    Options options;

    // The briefing and an achievement pop-up go as soon as they show; frames run while the run is paused,
    // physics steps do not.
    void Update() override;
    // One decision per physics step: the lever positions for the next step, the doors at a stop.
    void FixedUpdate() override;

private:
    struct Target {
        // Metres along the track to the point to stand at.
        float distance;
        // The station to stop at; empty for a signal.
        platform::Ref<Station> station;
    };

    // Learns the train of a run that has just begun.
    void Bind(MainController& controller);
    void Drive(MainController& controller);
    bool MustStopAt(const MainController& controller, const Station& station) const;
    std::optional<Target> NextStation(const MainController& controller,
                                      const std::vector<TrackAhead::Leg>& legs);
    std::optional<Target> RedSignal(const MainController& controller,
                                    const std::vector<TrackAhead::Leg>& legs);
    // km/h cap of this step (options, the train, an active speed-limit zone) as a speed in units/s.
    float SpeedCap(const MainController& controller) const;
    void Approach(const MainController& controller, const Target& target, float cap);
    void Cruise(const MainController& controller, float cap);
    void BeginDwell(const MainController& controller, bool with_doors);
    bool DoorsOpen();
    void Levers(float throttle, float brake);

    platform::Ref<MainController> bound_;
    CabControls controls_;
    TrackAhead track_;
    std::optional<SpeedModel> model_;
    // Brake lever positions (fractions of its travel) from released to full, each with its run-out.
    std::vector<float> brake_levels_;
    std::vector<StoppingDistance> stopping_;
    // The setting the approach is planned with, short of full to keep some brake in hand.
    size_t plan_level_ = 0;
    // Throttle demand of the throttle lever at its top.
    float full_throttle_ = 0.0f;
    // Metres ahead worth looking at: past the planned braking distance from the top speed.
    float horizon_ = 0.0f;
    // How far the controller carries the train in one step at most.
    float step_cap_ = 0.0f;

    bool dwelling_ = false;
    float dwell_left_ = 0.0f;
    // The station this visit has stopped at (or started at); forgotten once the train leaves it.
    platform::Ref<Station> served_;
    // Braking for the signal ahead until it shows green.
    bool holding_for_signal_ = false;
};
