#include "missions/GameEvents.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "driving/DrivingLinks.h"
#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "driving/Train.h"
#include "missions/GoalStrip.h"
#include "missions/GradeBanner.h"
#include "missions/Semaphore.h"
#include "missions/SpeedLimit.h"
#include "missions/WinSummary.h"
#include "network/Station.h"
#include "network/SubwayNode.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/BestStars.h"
#include "progress/CoinBalance.h"
#include "progress/StaticData.h"

namespace {

constexpr int kStationPenalty = 40;
constexpr int kStopReward = 50;
// Paid on top of the stop's reward for a perfect stop in free ride.
constexpr int kPerfectStopBonus = 25;
// Below this the train stands: an achievement pop-up may hold the run.
constexpr float kStandingKmh = 0.5f;
constexpr int kSemaphorePenalty = 30;
constexpr int kSpeedPenalty = 30;

// A component the scene must supply: its absence is the engine's missing-reference error, not a crash.
template <class T>
T& Required(const platform::GameObject& object) {
    return *platform::Ref<T>(object.GetComponent<T>());
}

// A cabin marker is seen and touchable, or neither.
void ShowMarker(const platform::GameObject& marker, bool shown) {
    Required<platform::MeshRenderer>(marker).SetEnabled(shown);
    Required<platform::BoxCollider>(marker).SetEnabled(shown);
}

// Whole seconds in [min, max).
float Seconds(int min, int max) {
    return static_cast<float>(platform::Random::Range(min, max));
}

bool IsStation(const platform::Ref<SubwayNode>& node) {
    return node && node->GetComponent<Station>();
}

// Tenths near the tolerance, where they tell a near miss from a wide one.
std::string Metres(float distance) {
    char text[32];
    if (distance < 20.0f)
        std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(distance));
    else
        std::snprintf(text, sizeof text, "%d m", static_cast<int>(std::lround(distance)));
    return text;
}

}  // namespace

void GameEvents::Init(platform::Transform* subway, const SubwayData::LineInfo& line) {
    this->subway = subway;
    MC = MainController::Instance;
    win_method = [controller = MC] { controller->Win(); };
    lose_method = [controller = MC] { controller->Lose(); };

    if (StaticData::CurrentLevel <= 0) {
        const auto& stations = line.stations;
        mission =
            ::Mission(stations.empty() ? "" : stations.front(), stations.empty() ? "" : stations.back(), 0);
        mission.freeride = true;
        mission.distance_before_station = true;
    } else {
        mission = StaticData::GetMission(StaticData::CurrentLevel);
    }

    platform::Ref<Station> start;
    platform::Ref<Station> first_station;
    for (platform::Transform* child : this->subway->children()) {
        Station* station = child->gameObject()->GetComponent<Station>();
        if (!station) continue;
        if (!first_station) first_station = station;
        if (station->name == mission.station_finish) revers_mission = !start;
        if (station->name == mission.station_start) start = station;
    }
    if (!start && first_station) {
        // Better a run from the line's first platform than a train placed nowhere.
        platform::Log::Warning("GameEvents: no station \"" + mission.station_start + "\" on line " +
                               line.Name + "; the run starts at \"" + first_station->name + "\"");
        start = first_station;
        revers_mission = false;
    }

    start_node = start->GetComponent<SubwayNode>();
    if (mission.distance_before_station) {
        platform::Ref<SubwayNode> before = revers_mission ? start_node->next : start_node->prev;
        if (before) start_node = before;
    }

    // The countdown's loss goes through the same once-only gate as every rule's.
    if (mission.time_limit_challenge)
        timer->Init(static_cast<int>(mission.time_limit),
                    [this] { SignalLose("time_up", "Time ran out before " + mission.station_finish + "."); });
    if (mission.freeride) InitFreeRide();
    // Starting at the platform itself, the train has nothing to stop for there.
    if (!mission.distance_before_station) {
        not_stoped_at_station_yet = false;
        starting_platform_ = true;
    }
    Tunnels->SetActive(StaticData::CurrentLine == 1);
    if (goal) goal->Show(mission);
}

void GameEvents::InitFreeRide() {
    money->gameObject()->SetActive(true);
    money->SetMoney(StaticData::gold);
    time_to_next_semaphore = Seconds(70, 110);
    time_to_next_speed_limit = Seconds(0, 70);

    // A scene without one of the hazards still rides; it just never stages that one.
    if (semaphore) {
        // The hazards may outlive this object: their handlers leave with it.
        semaphore_passed_ = semaphore->OnOverlap.Connect([this](bool red) {
            semaphore->Hide();
            time_to_next_semaphore = Seconds(40, 100);
            if (!red) return;
            AddGold(-kSemaphorePenalty);
            ShowPenalty("Semaphore Penalty", kSemaphorePenalty);
        });
    } else {
        platform::Log::Warning("GameEvents " + gameObject()->Path() +
                               ": no semaphore; this free ride has no signals");
    }
    if (speed_limit) {
        speed_broken_ = speed_limit->OnBrake.Connect([this] {
            AddGold(-kSpeedPenalty);
            ShowPenalty("Speed Penalty", kSpeedPenalty);
            speed_limit->Hide();
            time_to_next_speed_limit = Seconds(10, 20);
        });
    } else {
        platform::Log::Warning("GameEvents " + gameObject()->Path() +
                               ": no speed limit; this free ride has no speed-limit zones");
    }
}

void GameEvents::OnUpdate() {
    max_speed_reached = std::max(max_speed_reached, MC->kmh());
    // A passenger ride is the autopilot's speed, not the driver's.
    if (!MC->isPassenger)
        Award(
            Achievements::Reach(Achievements::kSpeedLover, static_cast<int>(std::floor(max_speed_reached))));
    // A mission shows them with its outcome; a free ride may have none, so it shows them at a platform.
    if (mission.freeride && onStation && std::abs(MC->kmh()) < kStandingKmh) ShowAwards();
    // The hazards are for a driver; a passenger ride neither brings them closer nor meets them.
    if (!mission.freeride || MC->isPassenger) return;
    const float dt = platform::Time::deltaTime();
    if (time_to_next_semaphore > 0.0f) time_to_next_semaphore -= dt;
    if (time_to_next_speed_limit > 0.0f) time_to_next_speed_limit -= dt;
}

void GameEvents::FreeRideEventsOnNewNode(platform::Ref<SubwayNode> node) {
    if (!mission.freeride || IsStation(node) || MC->isPassenger) return;

    if (semaphore && time_to_next_semaphore <= 0.0f && !semaphore->Active()) {
        // The train has just been put on this node's way-points, so the list has a last one: the far
        // end of the node, ahead of the train.
        const std::vector<platform::Vector3>& points =
            MC->revers ? node->WayPointRevers() : node->WayPointDirect();
        semaphore->transform()->SetPosition(node->transform()->TransformPoint(points.back()));
        semaphore->Activate(MC->player->transform(), Seconds(40, 60));
    }

    if (speed_limit && time_to_next_speed_limit <= 0.0f) {
        if (speed_limit->Active()) {
            speed_limit->Hide();
            time_to_next_speed_limit = Seconds(180, 240);
        } else if (!IsStation(node->prev) && !IsStation(node->next)) {
            // The pause is not restarted here: the zone's end at a later node starts it.
            speed_limit->Activate();
        }
    }
}

void GameEvents::OnNextNode(platform::Ref<SubwayNode> node) {
    FreeRideEventsOnNewNode(std::move(node));
}

void GameEvents::OnSignSkipped(platform::Ref<Station> station) {
    if (sign_skiped_this_station) return;
    sign_skiped_this_station = true;
    platform::Log::Info("SIGN SKIPPED");
    const bool finish = IsFinish(*station);
    if (mission.just_reach && finish && !mission.freeride) {
        SignalWin();
        return;
    }
    if (!not_stoped_at_station_yet) return;
    if (mission.just_reach && finish) {
        SignalWin();
        return;
    }
    const std::string past = Metres(DistanceToSign(*station));
    if (finish && !mission.freeride) {
        SignalLose("sign_passed", "You ran " + past + " past the stop sign at " + station->name + ".");
        return;
    }
    if (mission.freeride)
        StationPenalty();
    else if (!mission.can_ignore_stations)
        SignalLose("stop_skipped", "You passed " + station->name + " without stopping (" + past +
                                       " past the sign). This mission stops at every station.");
}

void GameEvents::OnStopStation(platform::Ref<Station> station) {
    platform::Log::Info("STOPPED");
    onStation = true;
    // The platform a run starts at is no stop of the driver's, and a passenger ride's stop is not
    // theirs either.
    const bool new_call = !called_here_ && !MC->isPassenger;
    const std::optional<StopGrade::Grade> grade =
        new_call && !starting_platform_ ? GradeStop(*station) : std::nullopt;
    if (new_call) called_here_ = true;
    not_stoped_at_station_yet = false;
    if (mission.freeride) {
        const bool perfect = grade == StopGrade::Grade::Perfect;
        if (new_call) AddGold(kStopReward + (perfect ? kPerfectStopBonus : 0));
        MC->RequestInterstitial();
    }

    if (IsFinish(*station)) {
        // Reaching the target speed exactly counts as met.
        if (mission.max_speed_challenge && max_speed_reached < mission.max_speed) {
            SignalLose("top_speed", "Your top speed was " +
                                        std::to_string(static_cast<int>(std::floor(max_speed_reached))) +
                                        " km/h; the mission asked for " +
                                        std::to_string(static_cast<int>(std::lround(mission.max_speed))) +
                                        " km/h.");
            return;
        }
        SignalWin();
    }
    if (!mission.freeride) {
        DisableCabinEnter(false, true);
        return;
    }

    // At a free-ride stop the driver may leave the cabin.
    const platform::GameObject& cabin = *MC->mainTrain->prev->cabin;
    ShowMarker(*platform::Ref<platform::Transform>(cabin.transform()->GetChild(3))->gameObject(), true);
    DisableCabinEnter(true, false);
    Required<platform::MeshCollider>(cabin).SetEnabled(true);
    if (MC->isPassenger) {
        // A scene may have no driver on foot; the ride then ends in the cab.
        if (MC->fpsController) DrivingLinks::ShowGetOutCarriageButton(*MC->fpsController);
        MC->passengerButton->gameObject()->SetActive(true);
        MC->OpenDoors();
        MC->isPassenger = false;
    }
}

void GameEvents::OnLeaveStation(platform::Ref<Station> station) {
    platform::Log::Info("LEAVE STATION");
    onStation = false;
    starting_platform_ = false;
    MC->getOutButton->gameObject()->SetActive(false);
    const bool finish = IsFinish(*station);
    if ((mission.just_reach || mission.freeride) && finish) {
        // A free ride on a line that is not the newest goes on round the loop: the station after it
        // must be judged like any other.
        ResetStationFlags();
        SignalWin();
        return;
    }
    DisableCabinEnter(false, false);
    Required<platform::MeshCollider>(*MC->mainTrain->prev->cabin).SetEnabled(false);

    if (finish && !mission.freeride)
        SignalLose("stop_skipped", "You left " + station->name + " without stopping there.");
    else if (not_stoped_at_station_yet && mission.freeride)
        StationPenalty();
    else if (not_stoped_at_station_yet && !mission.can_ignore_stations)
        SignalLose("stop_skipped",
                   "You left " + station->name + " without stopping. This mission stops at every station.");

    ResetStationFlags();
}

void GameEvents::ResetStationFlags() {
    sign_skiped_this_station = false;
    not_stoped_at_station_yet = true;
    called_here_ = false;
    first_node = false;
}

void GameEvents::AddGold(int val) {
    StaticData::gold = CoinBalance::Add(StaticData::gold, val);
    if (val > 0) Award(Achievements::Add(Achievements::kMoneyMaker, val));
    StaticData::Save();
    money->SetMoney(StaticData::gold);
    if (StaticData::gold == 0 && mission.freeride) {
        Invoke("Lose", 1.0f);
    } else {
        // Coins earned within the second after hitting 0 keep the ride going.
        CancelInvoke("Lose");
    }
}

void GameEvents::DisableCabinEnter(bool enable, bool all) {
    const Train& car = *MC->mainTrain->prev;
    const Station* station = MC->node->GetComponent<Station>();
    if (!station || all) {
        ShowMarker(*car.enterCabinRight, enable);
        ShowMarker(*car.enterCabinLeft, enable);
        return;
    }
    ShowMarker(*car.enterCabinRight, false);
    ShowMarker(*car.enterCabinLeft, false);
    if (onStation) ShowMarker(station->platform_at_right ? *car.enterCabinRight : *car.enterCabinLeft, true);
}

void GameEvents::Lose() {
    SignalLose("out_of_coins", "OUT OF COINS");
}

void GameEvents::OnEnterStation(platform::Ref<Station>) {
    miss_stop_on_station = false;
}

void GameEvents::MissStopOnStation() {
    miss_stop_on_station = true;
}

bool GameEvents::NeedsStopAt(const Station& station) const {
    if (mission.freeride) return true;
    if (IsFinish(station)) return !mission.just_reach;
    if (station.name == mission.station_start) return mission.distance_before_station;
    return !mission.can_ignore_stations;
}

const platform::NamedOperations& GameEvents::Operations() const {
    static const auto ops = platform::NamedOperations().AddCall("Lose", &GameEvents::Lose);
    return ops;
}

bool GameEvents::IsFinish(const Station& station) const {
    return station.name == mission.station_finish;
}

void GameEvents::StationPenalty() {
    AddGold(-kStationPenalty);
    ShowPenalty("Station Penalty", kStationPenalty);
    not_stoped_at_station_yet = false;
}

std::optional<StopGrade::Grade> GameEvents::GradeStop(const Station& station) {
    const float distance = DistanceToSign(station);
    const std::optional<StopGrade::Grade> grade = StopGrade::Of(distance, station.stop_distance_offset);
    if (!grade) return grade;
    graded_stops.push_back({station.name, distance, *grade});
    if (grade_banner) grade_banner->Show(graded_stops.back());
    OnStopGraded(graded_stops.back());
    if (*grade == StopGrade::Grade::Perfect) Award(Achievements::Add(Achievements::kOnTarget, 1));
    Award(Achievements::Collect(Achievements::kStationCollector, station.name));
    return grade;
}

float GameEvents::DistanceToSign(const Station& station) const {
    return platform::Math::Distance(MC->player->transform()->position(),
                                    station.GetStopSign(!MC->revers)->transform()->position());
}

void GameEvents::SignalWin() {
    if (lost_ || won_ || !win_method) return;
    // A free ride's "win" may come again further down the line; only a mission's win is final.
    if (mission.freeride) {
        win_method();
        return;
    }
    won_ = true;
    // The clock stops with the stop that won the run, so the panel's spare time is what it shows.
    if (mission.time_limit_challenge) timer->Stop();
    Score();
    // The panel comes once the driver has seen how the last stop went.
    const float wait = grade_banner ? grade_banner->TimeLeft() : 0.0f;
    if (wait > 0.0f)
        StartCoroutine(WinAfterBanner(wait));
    else
        Won();
}

void GameEvents::Won() {
    if (!win_method) return;
    // Everything the win changes goes into the one save the outcome makes: a kill in between, or a
    // store that refuses it, can never keep the stars or an achievement of a mission without its win.
    BestStars::Keep(StaticData::CurrentLine, StaticData::CurrentLevel, stars);
    Award(Achievements::Add(Achievements::kMoneyMaker, mission.reward));
    if (!penalised_) Award(Achievements::Add(Achievements::kCarefulDriver, 1));
    win_method();
    ShowAwards();
}

void GameEvents::Award(const Achievements::Earned& earned) {
    const Achievements::Rule* rule = Achievements::Find(earned.key);
    if (earned.level == 0 || !rule) return;
    OnAchievement(earned);
    unshown_.push_back(earned);
}

void GameEvents::ShowAwards() {
    if (!achiev_screen) unshown_.clear();
    for (const Achievements::Earned& earned : unshown_) {
        const Achievements::Rule& rule = *Achievements::Find(earned.key);
        achiev_screen->Show(Picture(earned.key), earned.level, Achievements::Description(rule, earned.level),
                            rule.name);
    }
    unshown_.clear();
}

std::shared_ptr<const platform::Sprite> GameEvents::Picture(const std::string& key) const {
    if (key == Achievements::kSpeedLover) return speed_lover_spr;
    if (key == Achievements::kCarefulDriver) return careful_driver_spr;
    if (key == Achievements::kMoneyMaker) return money_maker_spr;
    if (key == Achievements::kOnTarget) return on_target_spr;
    return station_collector_spr;
}

void GameEvents::ShowPenalty(const std::string& type, int value) {
    penalised_ = true;
    penalty->Show(type, value);
}

void GameEvents::Score() {
    const int spare = timer ? timer->TimeLeft() : 0;
    stars = StopGrade::Stars(graded_stops, mission.time_limit_challenge, mission.time_limit,
                             static_cast<float>(spare));
    // Kept with the win itself, once the panel comes (Won).
    const bool new_best = BestStars::Beats(StaticData::CurrentLine, StaticData::CurrentLevel, stars);
    if (win_summary)
        win_summary->Show(stars, graded_stops, new_best,
                          StopGrade::ThirdStarNeeds(graded_stops, mission.time_limit_challenge, mission.time_limit,
                                                    static_cast<float>(spare)));
}

platform::Routine GameEvents::WinAfterBanner(float wait) {
    co_await platform::WaitForSeconds(wait);
    Won();
}

void GameEvents::SignalLose(const char* reason, const std::string& text) {
    if (lost_ || won_ || !lose_method) return;
    lost_ = true;
    lose_reason = reason;
    if (MC && MC->lose_text) MC->lose_text->text = text;
    lose_method();
    ShowAwards();
}
