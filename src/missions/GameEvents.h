#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/AchievUnlocked.h"
#include "missions/MoneyIndicator.h"
#include "missions/Penalty.h"
#include "missions/StopGrade.h"
#include "missions/Timer.h"
#include "network/SubwayData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/NamedOperations.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "progress/Achievements.h"
#include "progress/Mission.h"

class GoalStrip;
class GradeBanner;
class MainController;
class Semaphore;
class SpeedLimit;
class Station;
class SubwayNode;
class WinSummary;

// The referee of a run. The controller reports what the train does; this decides what it means under
// the run's mission (win, loss, coins, a penalty banner) and hands the outcome to the controller.
// A run is lost at most once: after a loss no rule signals another win or loss.
class GameEvents : public platform::Component {
public:
    platform::Ref<Semaphore> semaphore;
    platform::Ref<SpeedLimit> speed_limit;
    platform::Ref<MoneyIndicator> money;
    platform::Ref<Penalty> penalty;
    platform::Ref<Timer> timer;
    platform::Ref<platform::GameObject> some_train;
    // Scenery that only line 1 has.
    platform::Ref<platform::GameObject> Tunnels;
    platform::Ref<AchievUnlocked> achiev_screen;
    platform::Ref<GradeBanner> grade_banner;
    platform::Ref<GoalStrip> goal;
    platform::Ref<WinSummary> win_summary;
    std::shared_ptr<const platform::Sprite> speed_lover_spr;
    std::shared_ptr<const platform::Sprite> careful_driver_spr;
    std::shared_ptr<const platform::Sprite> money_maker_spr;
    std::shared_ptr<const platform::Sprite> on_target_spr;
    std::shared_ptr<const platform::Sprite> station_collector_spr;

    // The station being approached or served has not had its correct stop yet.
    bool not_stoped_at_station_yet = true;
    // Highest km/h shown during the run.
    float max_speed_reached = 0.0f;
    // Free ride: seconds until a signal, or a speed-limit zone, may appear.
    float time_to_next_semaphore = 0.0f;
    float time_to_next_speed_limit = 0.0f;
    ::Mission mission{"", "", 0};
    // The finish comes before the start in line order.
    bool revers_mission = false;
    platform::Ref<SubwayNode> start_node;
    platform::Ref<platform::Transform> subway;
    bool sign_skiped_this_station = false;
    bool miss_stop_on_station = false;
    bool first_node = true;
    platform::Ref<platform::Image> cabine;
    std::shared_ptr<const platform::Sprite> cab1;
    std::shared_ptr<const platform::Sprite> cab2;
    // The train stands at a platform, or has stopped there and not left yet.
    bool onStation = false;
    std::function<void()> win_method;
    std::function<void()> lose_method;
    platform::Ref<MainController> MC;

    // Every correct stop the driver made in this run, graded, in order.
    std::vector<StopGrade::Graded> graded_stops;
    // Raised for each of them.
    platform::Event<const StopGrade::Graded&> OnStopGraded;
    // Each achievement level the driver earns, as its pop-up is asked for.
    platform::Event<const Achievements::Earned&> OnAchievement;
    // Stars of a won mission run; 0 until then, and in free ride.
    int stars = 0;
    // Why the run was lost: "sign_passed", "stop_skipped", "time_up", "top_speed" or "out_of_coins";
    // empty until it is.
    std::string lose_reason;

    const ::Mission& Mission() const { return mission; }
    void SetMission(const ::Mission& value) { mission = value; }
    bool ReversMission() const { return revers_mission; }
    const platform::Ref<SubwayNode>& StartNode() const { return start_node; }

    // Picks the mission (free ride when CurrentLevel is 0 or less), the direction and the segment the
    // train starts on, from the segments under `subway` (children in line order). Call once the line is
    // built.
    void Init(platform::Transform* subway, const SubwayData::LineInfo& line);
    // Each physics step of the run.
    void OnUpdate();
    // Each time the train passes into another segment.
    void FreeRideEventsOnNewNode(platform::Ref<SubwayNode> node);
    void OnNextNode(platform::Ref<SubwayNode> node);
    // The train's head is past the stop sign by more than the station's tolerance; acts once per station.
    void OnSignSkipped(platform::Ref<Station> station);
    // The train has come to rest correctly at the stop sign.
    void OnStopStation(platform::Ref<Station> station);
    // The train has left the station segment (after the controller's own overrun check).
    void OnLeaveStation(platform::Ref<Station> station);
    // Coins never leave 0..INT_MAX. In free ride a balance of 0 ends the run a second later unless
    // coins come back within that second.
    void AddGold(int val);
    // Shows or hides the cabin-entry markers of the head car. At a station only the platform-side
    // marker can show, and only while the train stands there.
    void DisableCabinEnter(bool enable, bool all);
    // The free-ride loss for lack of coins; called by name.
    void Lose();
    void OnEnterStation(platform::Ref<Station> station);
    void MissStopOnStation();
    // The run needs a correct stop at `station`: the start when the run begins short of it, the
    // finish unless passing it is enough, every station of an all-stops mission and of a free ride.
    bool NeedsStopAt(const Station& station) const;

    const platform::NamedOperations& Operations() const override;

private:
    void InitFreeRide();
    bool IsFinish(const Station& station) const;
    // The free-ride charge for a station passed without its stop.
    void StationPenalty();
    // Empty when the train is not inside the station's tolerance (no stop to grade).
    std::optional<StopGrade::Grade> GradeStop(const Station& station);
    float DistanceToSign(const Station& station) const;
    void SignalWin();
    // The mission's stars, kept as the best when they beat it, and the win panel's summary.
    void Score();
    platform::Routine WinAfterBanner(float wait);
    // The first loss of the run names its reason on the loss panel; later ones change nothing.
    void SignalLose(const char* reason, const std::string& text);
    // Every station starts with a clean slate: no sign passed, no stop made, nothing paid.
    void ResetStationFlags();
    // The mission's win panel, then what the win earned (shown over the panel: the outcome hides any
    // pop-up already up).
    void Won();
    // A new level, if `earned` holds one: its pop-up waits for the run's outcome (a free ride's for a
    // platform stop), so it never holds the run while the driver drives.
    void Award(const Achievements::Earned& earned);
    void ShowAwards();
    std::shared_ptr<const platform::Sprite> Picture(const std::string& key) const;
    void ShowPenalty(const std::string& type, int value);

    bool lost_ = false;
    // A mission's win is decided (its panel may still wait for the grade banner): no loss after it.
    bool won_ = false;
    // The train stands at the platform the run started at, which it has not left yet.
    bool starting_platform_ = false;
    // The train has made its call at the current station (graded and, in free ride, paid): halting
    // again inside the stop zone is no new call.
    bool called_here_ = false;
    // A penalty was charged in this run: no careful drive.
    bool penalised_ = false;
    std::vector<Achievements::Earned> unshown_;
    platform::ScopedConnection semaphore_passed_;
    platform::ScopedConnection speed_broken_;
};
