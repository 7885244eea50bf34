#include "driving/MainController.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "ambience/SoundController.h"
#include "driving/AdBreak.h"
#include "driving/DrivingLinks.h"
#include "driving/MainTrain.h"
#include "driving/Mesurer.h"
#include "driving/Minimap.h"
#include "driving/SwitchButton.h"
#include "driving/ToggleButton.h"
#include "menu/MenuController.h"
#include "missions/GameEvents.h"
#include "missions/Tutorial.h"
#include "network/Station.h"
#include "network/SubwayGenerator.h"
#include "network/SubwayNode.h"
#include "passengers/Passenger.h"
#include "platform/anim/Animator.h"
#include "platform/app/Application.h"
#include "platform/app/RateUsDialog.h"
#include "platform/app/Screen.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/CoinBalance.h"
#include "progress/StaticData.h"

using platform::Ref;
using platform::Transform;
using platform::Vector3;
using platform::Math::Clamp;
using platform::Math::Distance;

namespace {

// Below this the train counts as standing: the stop check, the direction lever and the motion use it.
constexpr float kStandstill = 0.1f;
// The reverse goal is a third of the forward one whatever revers_speed_devider says: that divider
// only slows the acceleration.
constexpr float kReverseGoalDivider = 3.0f;
// Brake squeal: below this speed (12 km/h, the last two to four seconds of a stop), as loud as
// kSquealVolume at full brake and kSquealFloor of that at the lightest.
constexpr float kSquealBelow = 8.0f;
constexpr float kSquealVolume = 0.6f;
constexpr float kSquealFloor = 0.25f;
// A starting station's stop sign must lie this close to a way-point of its node.
constexpr float kStartSearchRadius = 5.0f;
// The minimap announces the coming station once its node's origin is this close.
constexpr float kStationAnnounceRange = 700.0f;
// The background train's speed, and how close to its end point it vanishes.
constexpr float kBackgroundTrainSpeed = 40.0f;
constexpr float kBackgroundTrainEnd = 10.0f;
// No train shows more than this on its speedometer, whatever its upgrades.
constexpr float kTopSpeedKmh = 155.0f;
// Far more way-points than a train can pass in one step at any speed.
constexpr int kMaxSkippedWayPoints = 500;
constexpr int kLastMission = 15;
// Lines past this have no further line to open from a free ride.
constexpr int kLinesWithFreeRideWin = 8;

float SelectedUpgrade(UpgradeType type) {
    return StaticData::Upgrades.at(StaticData::SelectedTrain).at(type).Value();
}

float SelectedBase(UpgradeType type) {
    return StaticData::trains.at(StaticData::SelectedTrain).base_val.at(type);
}

float StepLength() {
    return platform::Time::fixedDeltaTime();
}

}  // namespace

// --- throttle, brake and direction ---------------------------------------------------------------

void MainController::ChangeSpeed(platform::Slider& speed_slider) {
    target_speed = speed_slider.value() * max_speed;
}

void MainController::ChangeSpeed(float value) {
    target_speed = value;
}

void MainController::ChangeSpeed(int value) {
    move_speed = static_cast<float>(value);
}

void MainController::ChangeBrake(platform::Slider& brake_slider) {
    brake_speed = brake_slider.value() * max_brake_speed;
}

void MainController::ChangeBrake(float value) {
    brake_speed = value;
}

void MainController::ChangeBrake(int value) {
    brake_speed = static_cast<float>(value);
}

void MainController::ChangeBrake() {
    brake_speed = max_brake_speed;
}

void MainController::RemoveBrake() {
    brake_speed = 0.0f;
}

void MainController::ChangeDirection(SwitchButton& sender) {
    if (std::fabs(move_speed) >= kStandstill) return;
    move_back = !move_back;
    sender.Switch();
}

Ref<SubwayNode> MainController::NextNode() const {
    return revers ? node->prev : node->next;
}

Ref<SubwayNode> MainController::PrevNode() const {
    return revers ? node->next : node->prev;
}

// --- run set-up ----------------------------------------------------------------------------------

void MainController::Awake() {
    Instance = this;
}

void MainController::Start() {
    StaticData::Init();
    platform::Screen::SetSleepTimeout(platform::SleepTimeout::NeverSleep);

    revers_direction->OnClick += [this](SwitchButton& sender) { ChangeDirection(sender); };
    doors_button->OnClick += [this](ToggleButton& sender) { OpenDoors(sender); };
    doors_button_hardcore->OnClick += [this](ToggleButton& sender) { OpenDoors(sender); };

    generator->Load(StaticData::CurrentLine);

    Ref<SubwayNode> start;
    if (test) {
        ::Mission empty("", "", 0);
        empty.can_ignore_stations = true;
        events->SetMission(empty);
        start = test_start;
    } else {
        events->Init(subway.get(), generator->DATA->Lines.at(StaticData::CurrentLine - 1));
        revers = events->revers_mission;
        node = start = events->start_node;
    }
    InitTrain(*start);

    const float engine = SelectedBase(UpgradeType::Engine);
    max_speed_delta *= engine;
    max_speed = Clamp(max_speed * engine * (1.0f + SelectedUpgrade(UpgradeType::Engine) / 100.0f), 0.0f,
                      kTopSpeedKmh / kmh_mul);
    brake_forece_multipler *=
        SelectedBase(UpgradeType::Brakes) * (1.0f + SelectedUpgrade(UpgradeType::Brakes) / 100.0f);

    // The briefing resumes the run when it is closed, at once in free ride.
    Pause();
    tutor->Init();
    HideUnusedNodes();
    // Game time stands still while paused, so this counts from the resume.
    Invoke("ShowAds", 2.0f);

    if (!FreeRide())
        doors_button->gameObject()->SetActive(
            !StaticData::GetMission(StaticData::CurrentLevel).is_freight_train);
    ShowControls(StaticData::contols.Get());

    passengerButton->onClick += [this] {
        passengerPopup->SetActive(true);
        passengerButton->gameObject()->SetActive(false);
        Pause();
    };
}

void MainController::InitTrain(SubwayNode& start_node) {
    ind = 0;
    node = &start_node;
    if (Ref<Station> here = start_node.GetStation()) {
        station_now_ = here;
        FillPlatform(*here);
        minmap->AddStation(0.0f, here->name);
    } else if (Ref<Station> ahead = NextNode()->GetStation()) {
        FillPlatform(*ahead);
    }

    const int count = static_cast<int>(WayPoints().size());
    if (!events->mission.distance_before_station && station_now_) {
        snd_controller->EnterStation();
        const Vector3 sign = StopSign().position();
        while (ind < count - 1 && Distance(WayPoint(ind), sign) > kStartSearchRadius) ++ind;
        if (ind == count - 1) {
            platform::Log::Warning("MainController: no way-point of " + start_node.gameObject()->Path() +
                                   " lies within 5 units of its stop sign; the train starts short of it");
            ind = count - 2;
        }
    }

    t1->SetPosition(WayPoint(ind));
    t2->SetPosition(WayPoint(ind + 1));
    player->Init(*t1, *t2);
    SelectNextWP();

    Transform* camera = cam->transform();
    camera->SetPosition(player->transform()->position() + platform::vec3::up * player->heigth);
    camera->SetRotation(player->transform()->rotation());
}

// --- the physics step ----------------------------------------------------------------------------

void MainController::FixedUpdate() {
    if (pause) return;
    CalkulateSpeed();
    CheckStopOnStation();
    Motion();
    Mesurers();
    Sounds();
    CameraUpdate();
    CheckStationDistance();
    if (!test) events->OnUpdate();
    FreeCabinCamUpdate();
}

float MainController::SpdPlusDelta() const {
    return spd_plus_delta.Evaluate(std::fabs(move_speed) / max_speed) * max_speed_delta *
           (1.0f + SelectedUpgrade(UpgradeType::Engine) / 100.0f);
}

float MainController::SpdMinusDelta() const {
    return spd_minus_delta.Evaluate(std::fabs(move_speed) / max_speed) * max_speed_delta;
}

void MainController::CalkulateSpeed() {
    check_dist_ = Clamp(move_speed / 20.0f, 1.0f, 8.0f);
    prev_move_speed = move_speed;

    const float demand = target_speed - brake_speed;
    float goal = Clamp(demand, 0.0f, max_speed);
    const float brake =
        demand < 0.0f ? (std::fabs(demand / max_brake_speed) + 1.0f) * brake_forece_multipler : 0.0f;
    if (move_back) goal /= kReverseGoalDivider;

    float magnitude = std::fabs(move_speed);
    if (goal > magnitude) {
        magnitude += move_back ? SpdPlusDelta() / revers_speed_devider : SpdPlusDelta();
    } else {
        // A magnitude cannot go below zero: a hard brake in reverse gear would otherwise flip the
        // train into a small forward speed.
        magnitude = std::max(0.0f, magnitude - (brake + SpdMinusDelta()));
    }

    float v = move_back ? -magnitude : magnitude;
    // Without a goal the train comes to rest instead of creeping.
    if (!move_back && goal == 0.0f && v < max_speed_delta) v = 0.0f;
    move_speed = v;

    calculated_rotate_speed =
        (player->max_cam_rotation_speed - player->min_cam_rotation_speed) * (v / max_speed) +
        player->min_cam_rotation_speed;
}

void MainController::Motion() {
    if (move_speed <= -kStandstill) {
        BackUp();
        return;
    }
    back_wp_ = -1;
    if (move_speed <= kStandstill) return;
    const float d = Distance(player->transform()->position(), t2->position());
    player->Move(std::min(d, move_speed * StepLength()), *t2);
    if (d < check_dist_ || Behind(t2->position())) next_target();
}

// Reverse gear takes the train back over the way-points of the node it is in, facing forward all the
// way, and no further than the node's first way-point, where the node before it ends: the node and
// its rules only ever move on forward (a station already left stays left, a sign passed stays
// passed). Passing a way-point backwards makes it the one ahead again, so driving forward later
// picks the track up from there.
void MainController::BackUp() {
    if (back_wp_ < 0) back_wp_ = WayPointBehind();
    if (back_wp_ < 0) {
        move_speed = 0.0f;
        return;
    }
    Transform* head = player->transform();
    const Vector3 behind = WayPoint(back_wp_);
    const float travel = -move_speed * StepLength();
    const float d = Distance(head->position(), behind);
    head->SetPosition(platform::Math::MoveTowards(head->position(), behind, travel));
    if (d <= travel || LocalZ(behind) >= 0.0f) {
        t2->SetPosition(behind);
        ind = back_wp_;
        --back_wp_;
        // The node's first way-point is where the one before it ends: the train stops there.
        if (back_wp_ < 0) move_speed = 0.0f;
    }
    if (back_wp_ >= 0) {
        t1->SetPosition(WayPoint(back_wp_));
        const Vector3 ahead = t2->position() - t1->position();
        if (ahead != platform::vec3::zero) {
            t2->SetRotation(platform::Math::LookRotation(ahead));
            head->SetRotation(t2->rotation());
        }
    }
    if (player->prev) player->prev->Move(travel, *player->backward);
}

int MainController::WayPointBehind() const {
    const int last = std::min(ind, static_cast<int>(WayPoints().size()) - 1);
    for (int i = last; i >= 0; --i)
        if (LocalZ(WayPoint(i)) < 0.0f) return i;
    return -1;
}

void MainController::next_target() {
    t1->SetPosition(t2->position());
    SelectNextWP();
}

void MainController::SelectNextWP() {
    SelectNextWP(0);
}

void MainController::SelectNextWP(int skipped) {
    // The last way-point of a node is never a target: the next node's way-point 1 is.
    if (ind + 1 < static_cast<int>(WayPoints().size()) - 1)
        t2->SetPosition(WayPoint(ind + 1));
    else
        LastWPInNode();

    if (Behind(t2->position())) {
        ++ind;
        // On a line whose end segment does not turn the track round, every way-point can lie behind the
        // train; the search would then run round the line for ever.
        if (skipped < kMaxSkippedWayPoints)
            SelectNextWP(skipped + 1);
        else
            platform::Log::Warning("MainController: no way-point of the line lies ahead of the train near " +
                                   node->gameObject()->Path() + "; it heads for one behind it");
    }

    const Vector3 heading = t2->position() - t1->position();
    if (heading != platform::vec3::zero) t2->SetRotation(platform::Math::LookRotation(heading));
    Transform* body = player->transform();
    body->SetRotation(
        platform::Math::Slerp(body->rotation(), t2->rotation(), StepLength() * calculated_rotate_speed));
    ++ind;
}

void MainController::LastWPInNode() {
    if (node->type == NodeType::Finish) revers = !revers;
    node = NextNode();

    if (node->type != NodeType::Station) {
        if (PrevNode()->type == NodeType::Station) LeaveStation();
    } else {
        StationReached();
    }
    // The platform one node ahead fills before the train gets there.
    if (Ref<Station> ahead = NextNode()->GetStation()) FillPlatform(*ahead);

    ind = 1;
    t2->SetPosition(WayPoint(1));
    events->FreeRideEventsOnNewNode(node);
    HideUnusedNodes();
    if (node->data && node->data->log.find("some_train_enable") != std::string::npos)
        StartCoroutine("StartRandomTrain", std::any(node));
}

// --- stations and doors --------------------------------------------------------------------------

void MainController::StationReached() {
    station_now_ = node->GetStation();
    const bool direct = !revers;
    station_now_->SetStopSignal(true, direct);
    currentGetOutPosition =
        (direct ? station_now_->direct_exit_point : station_now_->revers_exit_point)->transform();
    snd_controller->EnterStation();
}

void MainController::CheckStopOnStation() {
    if (node->type != NodeType::Station) return;

    // Whichever way it moves: a train backing away from its stop has left it too.
    if (stop_on_station_ && std::fabs(move_speed) >= kStandstill) {
        CloseDoorsForDeparture();
        stop_on_station_ = false;
        if (!isPassenger) SwapCamera(0);
        camera_positions.pop_back();
        StartCoroutine("ResetCabin");
        getOutButton->gameObject()->SetActive(false);
        return;
    }

    const float d = DistanceToStopSign();
    const float tolerance = station_now_->stop_distance_offset;
    if (d > tolerance && LocalZ(StopSign().position()) < 0.0f) events->OnSignSkipped(station_now_);
    // Standing, not rolling back through the zone in reverse gear.
    if (std::fabs(move_speed) < kStandstill && !stop_on_station_ && d < tolerance) PlayerStopedOnStation();
}

void MainController::PlayerStopedOnStation() {
    if (FreeRide() && !isPassenger) getOutButton->gameObject()->SetActive(true);
    stop_on_station_ = true;
    const bool direct = !revers;
    camera_positions.push_back(station_now_->GetCameraSpot(direct));
    if (!isPassenger) SwapCamera(static_cast<int>(camera_positions.size()) - 1);
    station_now_->SetStopSignal(false, direct);
    events->OnStopStation(station_now_);
}

void MainController::OpenDoors(ToggleButton& sender) {
    const bool at_platform = station_now_ && stop_on_station_;
    if (!at_platform && !sender.IsOn()) {
        sender.SetIsOn(false);
        return;
    }
    doorsOpen = true;
    sender.SetIsOn(!sender.IsOn());
    const bool direct = !revers;
    if (sender.IsOn()) {
        snd_controller->OpenDoors();
        station_now_->GoToTrain(direct, player.get());
    } else {
        doorsOpen = false;
        // Closing after the train has left the platform: there is no platform left to tell and no
        // platform side to animate, so the button simply goes off.
        if (!station_now_) return;
        station_now_->DoorsClosed(direct);
        snd_controller->CloseDoors([] {});
    }
    AnimateDoors();
}

void MainController::OpenDoors() {
    if (!station_now_ || !stop_on_station_) return;
    doorsOpen = true;
    snd_controller->OpenDoors();
    station_now_->GoToTrain(!revers, player.get());
    AnimateDoors();
}

// Pulling away with the doors open shuts them, turning back whoever has not boarded yet. Doors
// the driver already closed stay closed: the animators toggle, so firing them again would open them
// on a moving train and send the platform's passengers after it.
void MainController::CloseDoorsForDeparture() {
    if (!doorsOpen) return;
    doorsOpen = false;
    for (const auto& button : {doors_button, doors_button_hardcore})
        if (button) button->SetIsOn(false);
    station_now_->DoorsClosed(!revers);
    snd_controller->CloseDoors([] {});
    AnimateDoors();
}

void MainController::AnimateDoors() {
    const bool right = station_now_->platform_at_right;
    const char* trigger = right ? "Right" : "Left";
    for (Train* car = player->prev.get(); car; car = car->prev.get()) {
        const auto& doors = car->GetDoors(right);
        if (doors.empty()) continue;
        if (auto* animator = doors.front()->gameObject()->GetComponentInParent<platform::Animator>())
            animator->SetTrigger(trigger);
        else
            platform::Log::Warning("MainController: the doors of " + car->gameObject()->Path() +
                                   " have no animator above them; they stay as they are");
    }
}

void MainController::LeaveStation() {
    if (!station_now_) return;
    if (LocalZ(StopSign().position()) < 0.0f && DistanceToStopSign() > station_now_->stop_distance_offset)
        events->OnSignSkipped(station_now_);
    events->OnLeaveStation(station_now_);
    station_now_.reset();
    snd_controller->LeaveStation();
    getOutButton->gameObject()->SetActive(false);
}

void MainController::OnPassangerEntered(Passenger& man) {
    if (FreeRide()) events->AddGold(10);
    man.Clear();
}

void MainController::CheckStationDistance() {
    if (node->type != NodeType::Station || !isPassenger) {
        flag = false;
        return;
    }
    const float d = Distance(player->transform()->position(),
                             node->GetStation()->GetStopSign(!revers)->transform()->position());
    if (!events->not_stoped_at_station_yet) return;
    if (!flag) {
        flag = true;
        distToStation_ = d;
    }
    if (d < 8.0f) {
        ChangeSpeed(0);
        brake_speed = max_brake_speed;
    }

    // Bands are open intervals: a distance exactly on a bound changes nothing more this step.
    if (d > 500.0f) {
        target_speed = 60.0f;
        brake_speed = 60.0f;
    } else if (d > 350.0f && d < 500.0f) {
        target_speed = 50.0f;
        brake_speed = 10.0f;
    } else if (d > 150.0f && d < 350.0f) {
        ChangeSpeed(20);
        brake_speed = 0.0f;
    } else if (d > 50.0f && d < 150.0f) {
        ChangeSpeed(10);
    } else if (d > 8.0f && d < 50.0f) {
        target_speed = 7.0f;
        brake_speed = 0.0f;
    } else if (d > 0.0f && d <= 8.0f) {
        ChangeSpeed(0);
        brake_speed = max_brake_speed;
    }
}

// --- views, lights, instruments, sounds ----------------------------------------------------------

void MainController::SwapCamera(int id) {
    camIsCabine_ = false;
    if (player->in_tunnel) return;

    const int mounts = static_cast<int>(camera_positions.size());
    int k = id;
    if (id < 0) {
        // A tunnel zone entered on mount 2 moves the view on; anywhere else it keeps it.
        if (id == -2 && cam_pos_id_ != 2) return;
        k = cam_pos_id_ + 1 < mounts ? cam_pos_id_ + 1 : 0;
    }
    if (k >= mounts) {
        platform::Log::Warning("MainController: there is no camera mount " + std::to_string(k) + " of " +
                               std::to_string(mounts) + "; the view stays");
        return;
    }
    cam_pos_id_ = k;

    Transform* camera = cam->transform();
    if (k == 0) {
        Transform& mount = *camera_positions[0];
        Transform& base = *Ref<Transform>(mount.parent());
        camera->SetParent(transform(), true);
        camera->SetPosition(events->onStation ? mount.position() : base.position());
        camera->SetRotation(base.rotation());
        camId_ = -1;
        return;
    }

    Transform& mount = *camera_positions[k];
    camera->SetParent(&mount, false);
    camera->SetLocalPosition(platform::vec3::zero);
    camera->SetLocalRotation(platform::Math::Identity());
    Train& car = *player->prev;
    if (k == 1) {
        camIsCabine_ = true;
        mount.SetLocalRotation(platform::Math::Identity());
        camId_ = 1;
        DrivingLinks::StartMouseLook(m_MouseLook.get(), mount, *camera);
        car.ShowBody(false);
        car.ShowCabin(true);
    } else {
        camId_ = -1;
        car.ShowBody(true);
        car.ShowCabin(false);
        events->DisableCabinEnter(false, false);
    }
}

void MainController::CameraUpdate() {
    if (cam_pos_id_ != 0 || stop_on_station_) return;
    Transform* camera = cam->transform();
    camera->SetPosition(camera_positions.at(0)->position());
    // Yaws are compared as plain numbers: within the dead band the camera holds still.
    if (std::fabs(camera->eulerAngles().y - t2->eulerAngles().y) > calculated_rotate_speed)
        camera->SetRotation(platform::Math::Slerp(camera->rotation(), t2->rotation(),
                                                  StepLength() * calculated_rotate_speed));
}

void MainController::FreeCabinCamUpdate() {
    if (camId_ != 1) return;
    DrivingLinks::UpdateMouseLook(m_MouseLook.get(), *player->prev->cabinLookPoint, *cam->transform());
}

platform::Routine MainController::ResetCabin() {
    // The driving view is back by now; only then is the cabin model put away.
    for (int i = 0; i < 3; ++i) co_await platform::NextFrame();
    events->DisableCabinEnter(false, false);
    player->prev->ShowCabin(false);
}

void MainController::Lights() {
    lights_on_ = !lights_on_;
    for (const Ref<platform::Light>& light : lights) light->SetEnabled(lights_on_);
}

void MainController::Mesurers() {
    speedometre->SetValue(kmh());

    if (move_speed > prev_move_speed)
        tahometre->SetValue((move_speed - prev_move_speed) / max_speed_delta * tahometre->max_value);
    else if (tahometre->Value() > 1.0f)
        tahometre->SetValue(tahometre->Value() - max_speed_delta);

    if (!minmap->Empty()) {
        minmap->OnTrainMove(move_speed * StepLength());
        return;
    }
    Ref<SubwayNode> ahead = NextNode();
    Ref<Station> coming = ahead->GetStation();
    if (coming &&
        Distance(ahead->transform()->position(), player->transform()->position()) < kStationAnnounceRange)
        minmap->AddStation(static_cast<float>(magicNumber), coming->name);
}

void MainController::Sounds() {
    // Shoes squeal only in the last seconds of a stop, when the wheels are slow and the brake holds
    // them; a hard stop squeals louder than a gentle one. At speed a brake is heard as the motor
    // falling away, not as a whistle over the whole approach.
    const float brake = Clamp((brake_speed - target_speed) / max_brake_speed, 0.0f, 1.0f);
    const float speed = std::fabs(move_speed);
    if (brake > 0.0f && speed >= kStandstill && speed < kSquealBelow) {
        brakes_snd->volume = kSquealVolume * (kSquealFloor + (1.0f - kSquealFloor) * brake);
        if (!brakes_snd->isPlaying()) brakes_snd->Play();
    } else if (brakes_snd->isPlaying()) {
        brakes_snd->Stop();
    }

    if (move_speed < kStandstill) {
        train_snd->volume = 0.0f;
    } else {
        train_snd->volume = 1.0f;
        train_snd->pitch = Clamp(move_speed / max_speed, 0.6f, 1.0f);
    }
}

// --- run outcome and the ways out ----------------------------------------------------------------

void MainController::Pause() {
    pause = true;
    platform::Time::SetTimeScale(0.0f);
    train_snd->mute = true;
}

void MainController::Resume() {
    pause = false;
    platform::Time::SetTimeScale(1.0f);
    train_snd->mute = false;
}

void MainController::Win() {
    events->achiev_screen->gameObject()->SetActive(false);
    if (FreeRide()) {
        // Only the newest line's free ride ends the run; elsewhere the ride goes on.
        if (StaticData::LastLine != StaticData::CurrentLine || StaticData::LastLine >= kLinesWithFreeRideWin)
            return;
    } else {
        win_screen->SetActive(true);
        // Only the newest mission of a line moves its counter on; a replay of an earlier one opens
        // nothing.
        if (int* counter = StaticData::MissionCounter(StaticData::CurrentLine);
            counter && *counter == StaticData::CurrentLevel) {
            // From the tenth on the counter stays put, so the line opened is the one after this line,
            // not one more than the newest: a replay must not open a line per win. The last line opens
            // nothing.
            if (StaticData::CurrentLevel < 10)
                ++*counter;
            else
                StaticData::LastLine = std::max<int>(
                    StaticData::LastLine, std::min(StaticData::CurrentLine + 1, StaticData::LineCount()));
        }
        const int reward = events->mission.reward;
        win_reward->text = std::to_string(reward);
        StaticData::gold = CoinBalance::Add(StaticData::gold, reward);
    }
    StaticData::Save();
    RequestInterstitial();
    const int level = StaticData::CurrentLevel;
    if ((level == 3 || level == 5 || level == 7) && StaticData::CurrentLine == 1 &&
        platform::RateUsDialog::kRated.Get() == 0)
        DrivingLinks::ShowRateUsPrompt();
    Pause();
}

void MainController::Lose() {
    events->achiev_screen->gameObject()->SetActive(false);
    lose_screen->SetActive(true);
    StaticData::Save();
    RequestInterstitial();
    Pause();
}

void MainController::Menu() {
    LeaveRun("Menu");
}

void MainController::Upgrades() {
    MenuController::load_upgrade = true;
    Menu();
}

void MainController::Restart() {
    LeaveRun("Game");
}

void MainController::NextLevel() {
    if (StaticData::CurrentLevel < kLastMission) ++StaticData::CurrentLevel;
    LeaveRun("Game");
}

void MainController::LeaveRun(const char* scene) {
    Resume();
    StaticData::Save();
    loading_screen->SetActive(true);
    platform::SceneManager::LoadScene(scene);
}

void MainController::FreeGames() {
    platform::Application::OpenURL(URL);
}

void MainController::RateUs() {
    platform::Application::OpenURL(URL);
}

void MainController::ShowAds() {
    RequestInterstitial();
}

void MainController::RequestInterstitial() {
    if (ad_break) ad_break->Request();
}

void MainController::ChooseSetting(int i) {
    StaticData::contols.Set(i);
    ShowControls(StaticData::contols.Get());
}

void MainController::ShowControls(int layout) {
    arcadeControls->SetActive(layout == 1);
    hardcoreControls->SetActive(layout != 1);
}

void MainController::StartPassengerMode() {
    if (StaticData::gold < kPassengerRidePrice) return;
    events->AddGold(-kPassengerRidePrice);
    DrivingLinks::HideGetOutCarriageButton(*fpsController);
    isPassenger = true;
    target_speed = 40.0f;
    brake_speed = 0.0f;
}

void MainController::HideUnusedNodes() {
    // Each node is switched only when its state changes: switching the current node off and on again
    // would stop whatever its platform has running.
    if (subway->children().empty()) return;
    // Compared by transform: a walk over every segment of a long line must not look up components.
    auto transform_of = [](const Ref<SubwayNode>& segment) {
        return segment ? segment->transform() : nullptr;
    };
    const Transform* here = node->transform();
    const Transform* before = transform_of(node->prev);
    const Transform* after = transform_of(node->next);
    for (Transform* child : subway->children()) {
        const bool nearby = child == here || child == before || child == after;
        if (child->gameObject()->activeSelf() != nearby) child->gameObject()->SetActive(nearby);
    }
}

platform::Routine MainController::StartRandomTrain(Ref<SubwayNode> node_to_ride) {
    const auto& track = revers ? node_to_ride->WayPointDirect() : node_to_ride->WayPointRevers();
    if (track.empty()) co_return;
    const Vector3 start = track.front();
    const Vector3 end = track.back();

    Transform* body = some_train->transform();
    body->SetParent(node_to_ride->transform(), false);
    body->SetLocalPosition(start);
    body->SetLocalRotation(platform::Math::LookRotation(end - start));

    // The train may be gone by the next frame: it is looked up again after every wait.
    while (Distance(some_train->transform()->localPosition(), end) > kBackgroundTrainEnd) {
        Transform* moving = some_train->transform();
        moving->SetLocalPosition(platform::Math::MoveTowards(
            moving->localPosition(), end, kBackgroundTrainSpeed * platform::Time::deltaTime()));
        co_await platform::NextFrame();
    }
    some_train->transform()->SetPosition(platform::vec3::zero);
}

const platform::NamedOperations& MainController::Operations() const {
    static const auto ops = platform::NamedOperations()
                                .AddCall("ShowAds", &MainController::ShowAds)
                                .AddRoutine("ResetCabin", &MainController::ResetCabin)
                                .AddRoutine("StartRandomTrain", &MainController::StartRandomTrain);
    return ops;
}

// --- helpers -------------------------------------------------------------------------------------

bool MainController::FreeRide() const {
    return events->mission.freeride;
}

const std::vector<Vector3>& MainController::WayPoints() const {
    return revers ? node->WayPointRevers() : node->WayPointDirect();
}

Vector3 MainController::WayPoint(int index) const {
    return node->transform()->TransformPoint(WayPoints().at(static_cast<size_t>(index)));
}

Transform& MainController::StopSign() const {
    return *station_now_->GetStopSign(!revers)->transform();
}

float MainController::DistanceToStopSign() const {
    return Distance(player->transform()->position(), StopSign().position());
}

float MainController::LocalZ(const Vector3& point) const {
    return player->transform()->InverseTransformPoint(point).z;
}

bool MainController::Behind(const Vector3& point) const {
    return LocalZ(point) <= 0.0f;
}

void MainController::FillPlatform(Station& station) const {
    station.InitSpots(!revers, static_cast<int>(SelectedUpgrade(UpgradeType::Capacity)));
}
