#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/NamedOperations.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/WorldField.h"

namespace platform {
class AudioSource;
class Button;
class Camera;
class GameObject;
class Light;
class MouseLook;
class Slider;
class Text;
class Transform;
}  // namespace platform

class AdBreak;
class GameEvents;
class MainTrain;
class Mesurer;
class Minimap;
class Passenger;
class SoundController;
class Station;
class SubwayGenerator;
class SubwayNode;
class SwitchButton;
class ToggleButton;
class Tutorial;

// The controller of one run, one per driving scene. Its physics step is the run's main loop: the
// speed model, the stop check, the motion along the way-points, instruments, sounds, the driving
// camera, the passenger-mode autopilot and the mission rules' check, in that order. Everything that
// decides what a stop or an overrun means is left to GameEvents; this only reports.
//
// The speed model adds its increments once per physics step, unscaled by the step length, so its
// curves and factors are tuned per step.
class MainController : public platform::Component {
public:
    // The running controller, set on creation.
    static constexpr platform::WorldInstance<MainController> Instance{};
    // Nominal top speed in scene units per second; the shop shows a train's speed from it.
    static constexpr float base_speed = 60.0f;
    // km/h per scene unit per second.
    static constexpr float kmh_mul = 1.5f;

    // Strip distance given to the minimap for a station that has just come within range.
    int magicNumber = 700;
    // The driving controls and instruments, shown while the driver is in the cabin.
    std::vector<platform::Ref<platform::GameObject>> trainUi;
    // Where the driver steps out onto the platform of the current station.
    platform::Ref<platform::Transform> currentGetOutPosition;
    // The on-foot player.
    platform::Ref<platform::GameObject> fpsController;
    // Development start at test_start with an empty mission and no mission checks.
    bool test = false;
    platform::Ref<SubwayNode> test_start;
    platform::Ref<MainTrain> player;
    // false: along the nodes' `next` links on their direct way-points; true: along `prev` on the
    // reverse ones.
    bool revers = false;
    // Markers on the way-point last reached and on the one the train heads for.
    platform::Ref<platform::Transform> t1;
    platform::Ref<platform::Transform> t2;
    // Parent of every node of the generated line.
    platform::Ref<platform::Transform> subway;
    platform::Ref<GameEvents> events;
    platform::Ref<SubwayGenerator> generator;
    // Acceleration and coasting shapes over the speed ratio 0..1.
    platform::AnimationCurve spd_plus_delta;
    platform::AnimationCurve spd_minus_delta;
    // Scale of the per-step speed change; also the speed below which a train without a goal rests.
    float max_speed_delta = 1.0f;
    float brake_forece_multipler = 3.0f;
    // Signed: negative in reverse gear.
    float move_speed = 1.0f;
    float max_speed = 60.0f;
    float revers_speed_devider = 3.0f;
    // Full brake; the brake lever scales it.
    float max_brake_speed = 80.0f;
    platform::Ref<Mesurer> tahometre;
    platform::Ref<Mesurer> speedometre;
    platform::Ref<SwitchButton> revers_direction;
    platform::Ref<Minimap> minmap;
    platform::Ref<platform::GameObject> win_screen;
    platform::Ref<platform::GameObject> lose_screen;
    platform::Ref<platform::Text> win_reward;
    platform::Ref<platform::Text> lose_text;
    platform::Ref<Tutorial> tutor;
    // Where the run's interstitials wait for a calm moment; a run without one shows none.
    platform::Ref<AdBreak> ad_break;
    // Door buttons of the arcade and the hardcore layout.
    platform::Ref<ToggleButton> doors_button;
    platform::Ref<ToggleButton> doors_button_hardcore;
    platform::Ref<platform::GameObject> loading_screen;
    // Offered while the train stands at a free-ride stop.
    platform::Ref<platform::Button> getOutButton;
    platform::Ref<platform::GameObject> passengerPopup;
    platform::Ref<platform::Button> passengerButton;
    std::vector<platform::Ref<platform::Light>> lights;
    // 0: driving view; 1: free cabin view (set by the train); 2 on: scene views; while stopped, the
    // station's spot is appended last.
    std::vector<platform::Ref<platform::Transform>> camera_positions;
    platform::Ref<platform::Camera> cam;
    // The background train on the other track.
    platform::Ref<platform::GameObject> some_train;
    // Opened by FreeGames and RateUs.
    std::string URL;
    platform::Ref<SoundController> snd_controller;
    platform::Ref<platform::AudioSource> brakes_snd;
    platform::Ref<platform::AudioSource> train_snd;
    platform::Ref<platform::GameObject> arcadeControls;
    platform::Ref<platform::GameObject> hardcoreControls;
    // The same train as `player`, as the door and cabin operations know it.
    platform::Ref<MainTrain> mainTrain;
    // The train drives itself into the next platform.
    bool isPassenger = false;
    // Throttle demand in scene units per second.
    float target_speed = 0.0f;
    // Brake demand, 0..max_brake_speed.
    float brake_speed = 0.0f;
    // Reverse gear.
    bool move_back = false;
    float prev_move_speed = 0.0f;
    // Way-point cursor within the current node.
    int ind = 0;
    platform::Ref<SubwayNode> node;
    // Turning rate of the train body and the camera.
    float calculated_rotate_speed = 0.0f;
    bool pause = false;
    bool doorsOpen = false;
    // Drives the free cabin camera.
    std::shared_ptr<platform::MouseLook> m_MouseLook;
    bool flag = false;

    // --- the run's state, written by the controller alone ---------------------------------------------
    // Arrival radius around t2, recomputed every step from the speed.
    float check_dist() const { return check_dist_; }
    bool lights_on() const { return lights_on_; }
    // The train stands in the current station's stop zone.
    bool stop_on_station() const { return stop_on_station_; }
    // Station of the current or coming platform; empty between stations.
    const platform::Ref<Station>& station_now() const { return station_now_; }
    // The mount the camera is on (see camera_positions).
    int cam_pos_id() const { return cam_pos_id_; }
    // 1 while the free cabin camera is active, else -1.
    int camId() const { return camId_; }
    // First distance to the stop sign measured by the autopilot at this station.
    float distToStation() const { return distToStation_; }
    // The camera is in the cab (the driving or free cabin view).
    bool camIsCabine() const { return camIsCabine_; }

    // --- throttle, brake and direction (bound to the control layouts) -------------------------------
    // The throttle lever's share of max_speed as the demand.
    void ChangeSpeed(platform::Slider& speed_slider);
    // Sets the throttle demand (target_speed, scene units per second); the speed model moves the
    // speed toward it step by step.
    void ChangeSpeed(float value);
    // Sets the speed itself at once, not the demand: the autopilot's hard set (ChangeSpeed(0) stops
    // the train dead). An int argument picks this one, a float the demand above.
    void ChangeSpeed(int value);
    void ChangeBrake(platform::Slider& brake_slider);
    void ChangeBrake(float value);
    void ChangeBrake(int value);
    // Full brake.
    void ChangeBrake();
    void RemoveBrake();
    // Accepted only while the train (nearly) stands.
    void ChangeDirection(SwitchButton& sender);

    float kmh() const { return move_speed * kmh_mul; }
    platform::Ref<SubwayNode> NextNode() const;
    platform::Ref<SubwayNode> PrevNode() const;

    // --- motion -------------------------------------------------------------------------------------
    void InitTrain(SubwayNode& start_node);
    void CalkulateSpeed();
    void Motion();
    void next_target();
    void SelectNextWP();
    void LastWPInNode();
    float SpdPlusDelta() const;
    float SpdMinusDelta() const;

    // --- stations and doors -------------------------------------------------------------------------
    void StationReached();
    void CheckStopOnStation();
    void PlayerStopedOnStation();
    // The door button; the doors move only while the train stands at the platform.
    void OpenDoors(ToggleButton& sender);
    // The door action without the button (a passenger ride ends, the train departs).
    void OpenDoors();
    void LeaveStation();
    void OnPassangerEntered(Passenger& man);
    // The passenger-mode autopilot.
    void CheckStationDistance();

    // --- views, lights, instruments, sounds ---------------------------------------------------------
    // id >= 0 picks a mount; -1 (any negative but -2) cycles; -2 moves on only from mount 2 (a tunnel
    // zone was entered there). Nothing changes inside a tunnel zone.
    void SwapCamera(int id);
    void CameraUpdate();
    void FreeCabinCamUpdate();
    platform::Routine ResetCabin();
    void Lights();
    void Mesurers();
    void Sounds();

    // --- run outcome and the ways out ---------------------------------------------------------------
    void Pause();
    void Resume();
    void Win();
    void Lose();
    void Menu();
    void Upgrades();
    void Restart();
    void NextLevel();
    void FreeGames();
    void RateUs();
    void ShowAds();
    // An interstitial at the next calm moment (AdBreak).
    void RequestInterstitial();
    void ChooseSetting(int i);
    static constexpr int kPassengerRidePrice = 300;
    // Does nothing while the coins do not reach kPassengerRidePrice.
    void StartPassengerMode();
    // Only the current node and its neighbours stay active.
    void HideUnusedNodes();
    // Sends the background train along the other track of the node.
    platform::Routine StartRandomTrain(platform::Ref<SubwayNode> node_to_ride);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    const platform::NamedOperations& Operations() const override;

private:
    float check_dist_ = 2.0f;
    bool lights_on_ = true;
    bool stop_on_station_ = false;
    platform::Ref<Station> station_now_;
    int cam_pos_id_ = 0;
    int camId_ = 0;
    float distToStation_ = 0.0f;
    bool camIsCabine_ = false;
    // The way-point reverse gear backs the train toward, or -1 while the train does not back up.
    int back_wp_ = -1;

    void SelectNextWP(int skipped);
    // Reverse gear's motion, back along the current node's way-points.
    void BackUp();
    // The nearest way-point of the node behind the train, or -1 when none is.
    int WayPointBehind() const;
    bool FreeRide() const;
    // The current node's way-points for the travel direction.
    const std::vector<platform::Vector3>& WayPoints() const;
    platform::Vector3 WayPoint(int index) const;
    platform::Transform& StopSign() const;
    float DistanceToStopSign() const;
    // z of a point in the train's own frame: behind the train when not positive.
    float LocalZ(const platform::Vector3& point) const;
    bool Behind(const platform::Vector3& point) const;
    // Waiting passengers for the selected train's capacity.
    void FillPlatform(Station& station) const;
    void CloseDoorsForDeparture();
    void AnimateDoors();
    void ShowControls(int layout);
    void LeaveRun(const char* scene);
};
