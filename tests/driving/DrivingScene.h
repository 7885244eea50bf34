/*
 * Gives driving tests a fixture that wires a whole run by hand and then drives it frame by frame.
 * SetUp fills the static progress and missions; Build creates line, train, cab and rules in that
 * order, because the later steps fill in the controller the first one makes; StartRun adds the
 * first frame and lets the run go. The helpers set speeds on the controller and step until the
 * train has got where the test wants it, and TearDown turns logged engine errors into failures.
 */
#pragma once
// A small driving scene: a straight line of seven 200-unit segments along +Z
//
//   Finish 1 | Tunnel | Station "A" | Tunnel (background train) | Station "B" | Tunnel | Finish 2
//   z = 0      200      400           600                         800           1000     1200
//
// with the direct track at x = +2 and the other one at x = -2, and end segments that loop from one
// track to the other. The direct stop sign of a station is 152 units into it (A: z = 552, B: 952), the
// reverse one 48 units in (A: z = 448, B: 848). The scene carries everything a run touches: the
// player's train with a two-car model, camera mounts, cab controls, sounds and the mission rules.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ambience/SoundController.h"
#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "driving/Mesurer.h"
#include "driving/Minimap.h"
#include "driving/SwitchButton.h"
#include "driving/ToggleButton.h"
#include "missions/AchievUnlocked.h"
#include "missions/GameEvents.h"
#include "missions/MoneyIndicator.h"
#include "missions/Penalty.h"
#include "missions/Timer.h"
#include "missions/Tutorial.h"
#include "network/SegmentTemplate.h"
#include "network/Station.h"
#include "network/SubwayGenerator.h"
#include "network/SubwayNode.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "support/ProgressFixture.h"

namespace driving_test {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// Twenty steps of 10 units, the spacing StraightRail lays its points at; change one and the rails
// no longer meet at the segment borders.
inline constexpr float kSegment = 200.0f;
inline constexpr float kDirectStop = 152.0f;
// The mirror of the direct stop: a train running the other way enters at 200 and has also covered
// 152 units when it reaches 48.
inline constexpr float kReversStop = 48.0f;
// The station's place in the line times the segment length: A is segment 2 and starts at 400, B is
// segment 4 and starts at 800.
inline constexpr float kStationA = 2 * kSegment;
inline constexpr float kStationB = 4 * kSegment;
// Where the head must stand at station A in the direct direction.
inline constexpr float kSignA = kStationA + kDirectStop;

// One track every 10 units along a straight segment, and its twin the other way round.
inline std::shared_ptr<RailData> StraightRail(const std::string& log = "") {
    auto rail = std::make_shared<RailData>();
    // Twenty-one points, both ends included: the direct track ends at z = 200, where the next
    // segment's first point lies, and the other one runs from 200 down to 0.
    for (int i = 0; i <= 20; ++i) {
        rail->DirectWayPoints.push_back({2.0f, 0.0f, 10.0f * i});
        rail->ReversWayPoints.push_back({-2.0f, 0.0f, kSegment - 10.0f * i});
    }
    rail->log = log;
    return rail;
}

// Up the +2 track, round a loop and back down the -2 track; the first end segment is laid turned, so
// both lists are this loop.
inline std::shared_ptr<RailData> LoopRail() {
    auto rail = std::make_shared<RailData>();
    std::vector<Vector3> loop;
    for (int i = 0; i <= 9; ++i) loop.push_back({2.0f, 0.0f, 10.0f * i});
    // The arc leaves out its ends, i = 0 and i = 6, because the straight parts already hold (2,
    // 90) and (-2, 90). Its top, i = 3, is at x = 0, z = 92, and the whole loop has 25 points.
    for (int i = 1; i < 6; ++i) {
        const float a = platform::Math::PI * i / 6.0f;
        loop.push_back({2.0f * std::cos(a), 0.0f, 90.0f + 2.0f * std::sin(a)});
    }
    for (int i = 9; i >= 0; --i) loop.push_back({-2.0f, 0.0f, 10.0f * i});
    rail->DirectWayPoints = loop;
    rail->ReversWayPoints = loop;
    return rail;
}

class DrivingTest : public ProgressTest {
protected:
    void SetUp() override {
        // Comes before the assignments, so that the line, level and gold chosen here are the ones
        // that stand.
        StaticData::Init();
        StaticData::CurrentLine = 1;
        StaticData::CurrentLevel = 1;
        StaticData::gold = 1000;
        ::Mission approach("A", "B", 100);
        approach.distance_before_station = true;
        ::Mission at_platform("A", "B", 100);
        ::Mission freight("A", "B", 100);
        freight.is_freight_train = true;
        ::Mission backwards("B", "A", 100);
        backwards.distance_before_station = true;
        StaticData::missions = {approach, at_platform, freight, backwards};
    }

    // A missing reference or any other engine error anywhere in the run fails the test.
    void TearDown() override {
        // Non-fatal on purpose of coverage: the loop goes through the whole log and reports each
        // error line with its text.
        for (const auto& line : log.lines()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    }

    // Builds the scene; the next frame starts the run.
    void Build() {
        // The scope lives until Build returns, so it closes only after the last reference has been
        // set on the controller below.
        platform::World::ConstructionScope scope(world);
        BuildLine();
        BuildTrain();
        BuildCab();
        BuildRules();
        mc->player = player;
        mc->mainTrain = player;
        // Flat curves give the same value wherever they are sampled, so a test need not care at
        // which point of the curve the train is.
        mc->spd_plus_delta = platform::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
        mc->spd_minus_delta = platform::AnimationCurve::Constant(0.0f, 1.0f, 0.05f);
    }

    // Builds the scene, runs the start-up frame and lets the run go (a mission run waits for its
    // briefing otherwise).
    void StartRun() {
        Build();
        // The first frame has to come before Resume: it is the one that starts the run, and only
        // then is there a briefing to let go of.
        Step();
        mc->Resume();
    }

    // --- driving helpers ------------------------------------------------------------------------------

    float HeadZ() const { return player->transform()->position().z; }

    // Sets the wish and not the speed itself, which takes frames to follow. The brake is cleared
    // because one left on from an earlier halt would work against the new target.
    void Drive(float target) {
        mc->target_speed = target;
        mc->brake_speed = 0.0f;
    }

    // Steps until the condition holds; false if it never did.
    bool StepUntil(const std::function<bool()>& done, int max_frames = 20000) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last: with max_frames = 3 there are at most three steps and four
        // tests.
        for (int i = 0; i < max_frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // Creeps on to z and stands there (a 5 units/s train stops within the step of full brake).
    void HaltAt(float z) {
        // The ASSERTs below leave only this helper when they fail; the calling test runs on unless
        // it checks for fatal failures itself.
        Drive(5.0f);
        // Meant for a train running towards +Z. If the head is already past z the wait ends at
        // once and the train halts where it is.
        ASSERT_TRUE(StepUntil([&] { return HeadZ() >= z; }));
        // The target goes to zero before the brake is applied, so nothing asks for speed during
        // the one frame in which the train has to stop.
        mc->target_speed = 0.0f;
        mc->ChangeBrake();
        Step();
        ASSERT_EQ(mc->move_speed, 0.0f);
    }

    // Runs at 20 units/s into a node.
    void DriveInto(SubwayNode* target) {
        Drive(20.0f);
        // Waits for the controller's own idea of where it is, not for a position, and returns with
        // the train still running at 20.
        ASSERT_TRUE(StepUntil([&] { return mc->node.get() == target; }));
    }

    // Puts the head at z on its track without touching the controller's state.
    void PlaceHead(float z) {
        // The track follows the controller's direction flag. The current node and speed keep their
        // old values, so the controller finds out about the jump only when it next runs.
        const float x = mc->revers ? -2.0f : 2.0f;
        player->transform()->SetPosition({x, 0.0f, z});
    }

    SubwayNode* Node(int index) const {
        return subway_root->GetChild(index)->gameObject()->GetComponent<SubwayNode>();
    }
    // Meaningful for 2 and 4 only, as the other segments are built without a Station.
    Station* StationAt(int index) const { return Node(index)->GetStation().get(); }

    // --- the scene ------------------------------------------------------------------------------------

    MainController* mc = nullptr;
    MainTrain* player = nullptr;
    Train* car1 = nullptr;
    Train* car2 = nullptr;
    // Root of the two cars; created inactive and left so by Build.
    GameObject* model = nullptr;
    GameObject* cabin = nullptr;
    // Animator above car1's left_doors, kept so that a test can follow the doors' state without
    // searching for it.
    platform::Animator* car1_platform_doors = nullptr;
    GameEvents* events = nullptr;
    Transform* subway_root = nullptr;
    SubwayGenerator* generator = nullptr;
    Tutorial* tutor = nullptr;

private:
    template <class T>
    T* Make(const std::string& name, Transform* parent = nullptr, Vector3 position = platform::vec3::zero) {
        GameObject* object = GameObject::Create(name, parent);
        // Placed before the component is added, so a component that reads its position while being
        // attached finds the final one.
        object->transform()->SetLocalPosition(position);
        return object->AddComponent<T>();
    }
    GameObject* Object(const std::string& name, Transform* parent = nullptr,
                       Vector3 position = platform::vec3::zero) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform()->SetLocalPosition(position);
        return object;
    }
    platform::Text* Label(const std::string& name) { return Make<platform::Text>(name); }
    // Takes its clip from clip_, which BuildCab must have made first. With playOnAwake off, a
    // source sounds only when the code under test starts it.
    platform::AudioSource* Sound(const std::string& name, bool loop) {
        auto* source = Make<platform::AudioSource>(name);
        source->clip = clip_;
        source->loop = loop;
        source->playOnAwake = false;
        return source;
    }
    // A part the mission rules show and hide: seen and touchable.
    GameObject* Marker(const std::string& name, Transform* parent) {
        GameObject* object = Object(name, parent);
        object->AddComponent<platform::MeshRenderer>();
        object->AddComponent<platform::BoxCollider>();
        return object;
    }

    // Describes the seven segments as data plus templates and leaves the building to the
    // generator; then creates the controller, which the later build steps rely on.
    void BuildLine() {
        auto segment = [](const std::string& name, NodeType type, std::shared_ptr<RailData> rail) {
            return std::make_shared<SegmentTemplate>(
                name,
                [type](GameObject& root) {
                    // Runs for a segment's root when the template is used, which may be long after
                    // BuildLine has returned; that is why type is captured by value.
                    root.AddComponent<SubwayNode>()->type = type;
                    if (type != NodeType::Station) return;
                    auto* station = root.AddComponent<Station>();
                    station->platform_at_right = true;
                    auto child = [&root](const std::string& n, Vector3 p) {
                        GameObject* o = GameObject::Create(n, root.transform());
                        o->transform()->SetLocalPosition(p);
                        return o;
                    };
                    station->direct_stop = child("DirectStop", {2.0f, 0.0f, kDirectStop});
                    station->revers_stop = child("ReversStop", {-2.0f, 0.0f, kReversStop});
                    // Both exits lie at x = 6, beyond the +2 track, since the platform is on the
                    // right for the direct way. Along the station they mirror each other, as 140 +
                    // 60 = 200.
                    station->direct_exit_point = child("DirectExit", {6.0f, 1.0f, 140.0f});
                    station->revers_exit_point = child("ReversExit", {6.0f, 1.0f, 60.0f});
                    station->direct_cam_trans = child("DirectCam", {8.0f, 4.0f, 150.0f})->transform();
                    station->revers_cam_trans = child("ReversCam", {8.0f, 4.0f, 50.0f})->transform();
                },
                std::move(rail));
        };
        auto data = std::make_shared<SubwayData>();
        SubwayData::LineInfo line;
        line.Name = "test";
        line.stations = {"A", "B"};
        const NodeType types[] = {NodeType::Finish,  NodeType::Tunnel, NodeType::Station, NodeType::Tunnel,
                                  NodeType::Station, NodeType::Tunnel, NodeType::Finish};
        for (int i = 0; i < 7; ++i) {
            SubwayData::SubwayNodeGenerationData entry;
            entry.type = types[i];
            // The id picks a template from the list of that type: segment 3 takes tunnels[1], the
            // one whose rail logs the background train, and the others take the first.
            entry.id = i == 3 ? 1 : 0;
            entry.position = {0.0f, 0.0f, kSegment * i};
            if (i == 0) {
                // Turned round, so the loop faces away from the line as it does at the far end.
                entry.position.z = kSegment;
                // A half turn about z = 200 sends the loop's top from local z = 92 to world z =
                // 108 and swaps the two tracks' x, so the open end meets the first tunnel.
                entry.rotation = {0.0f, 180.0f, 0.0f};
            }
            line.Nodes.push_back(entry);
        }
        data->Lines.push_back(line);

        subway_root = Object("Subway")->transform();
        generator = Make<SubwayGenerator>("Generator");
        generator->DATA = data;
        generator->destination = subway_root;
        generator->tunnels = {segment("Tunnel", NodeType::Tunnel, StraightRail()),
                              segment("TrainTunnel", NodeType::Tunnel, StraightRail("some_train_enable"))};
        generator->stations = {segment("Station", NodeType::Station, StraightRail())};
        generator->finish = segment("Finish", NodeType::Finish, LoopRail());

        mc = Make<MainController>("Controller");
        mc->subway = subway_root;
        mc->generator = generator;
        mc->t1 = Object("T1")->transform();
        mc->t2 = Object("T2")->transform();
        mc->some_train = Object("SomeTrain");
    }

    // The head, and a two-car model behind it whose first car carries the cabin.
    void BuildTrain() {
        player = Make<MainTrain>("Player");
        player->gameObject()->AddComponent<platform::Rigidbody>();
        player->heigth = 3.0f;
        // Rear point of the head. The cars' own lies 20 back, a rounder spacing than that of the
        // real models, so distances here follow from these numbers.
        player->backward = Object("Backward", player->transform(), {0.0f, 0.0f, -10.0f})->transform();
        player->look_transform = player->transform();

        model = Object("Model0");
        // Switched off before the cars go in, so that they stay asleep until the run chooses this
        // model.
        model->SetActive(false);
        auto car = [this](const std::string& name) {
            Train* t = Make<Train>(name, model->transform());
            t->gameObject()->AddComponent<platform::MeshRenderer>();
            t->backward = Object("Backward", t->transform(), {0.0f, 0.0f, -20.0f})->transform();
            t->look_transform = t->transform();
            for (bool right : {true, false}) {
                GameObject* side = Object(right ? "DoorsL" : "DoorsR", t->transform());
                auto* animator = side->AddComponent<platform::Animator>();
                animator->SetController(DoorController());
                auto& doors = right ? t->left_doors : t->right_doors;
                // The door hangs below the object with the animator, because the animator is
                // looked up through the door's parents.
                doors.push_back(Object("Door", side->transform())->transform());
            }
            return t;
        };
        car1 = car("Car1");
        car2 = car("Car2");
        car1_platform_doors =
            car1->left_doors.front()->gameObject()->GetComponentInParent<platform::Animator>();
        car1->headTrain = true;
        cabin = Object("Cabin", car1->transform(), {0.0f, 2.0f, 8.0f});
        cabin->AddComponent<platform::MeshRenderer>();
        cabin->AddComponent<platform::MeshCollider>();
        // The order of these five children counts, since the cabin's parts are addressed by index:
        // 0 is the camera pivot, 3 and 4 are the parts that can be shown and touched. Add new ones
        // at the end.
        Object("LookPoint", cabin->transform());
        Object("Seat", cabin->transform());
        Object("Panel", cabin->transform());
        Marker("Doorway", cabin->transform());
        Marker("Step", cabin->transform());
        car1->cabin = cabin;
        car1->enterCabinRight = Marker("EnterRight", car1->transform());
        car1->enterCabinLeft = Marker("EnterLeft", car1->transform());
        // Links the chain from the cars' side only. The head's prev stays unset here and is filled
        // when Init couples the chosen model.
        car1->next = player;
        car1->prev = car2;
        car2->next = car1;
        // A single model, so 0 is the only train number a test can select.
        player->different_trains = {car1};

        // Mount 0 sits on a base whose rotation the driving view takes; mount 1 is the train's cabin.
        GameObject* base = Object("DriveBase", player->transform(), {0.0f, 3.0f, 0.0f});
        mc->camera_positions = {Object("DriveMount", base->transform(), {0.0f, 0.0f, 1.0f})->transform(),
                                nullptr,
                                Object("View2", player->transform(), {5.0f, 5.0f, 0.0f})->transform(),
                                Object("View3", player->transform(), {-5.0f, 5.0f, 0.0f})->transform()};
        mc->cam = Make<platform::Camera>("Camera");
    }

    // Each trigger of the platform's side toggles the doors.
    static std::shared_ptr<const platform::Animator::Controller> DoorController() {
        // A fresh controller for each animator with four transitions in all, so either trigger
        // moves the doors and a second one, of either name, brings them back to Closed.
        auto controller = std::make_shared<platform::Animator::Controller>("Doors");
        controller->AddState({"Closed"}).AddState({"Open"});
        for (const char* side : {"Right", "Left"})
            controller->AddTransition({"Closed", "Open", side}).AddTransition({"Open", "Closed", side});
        return controller;
    }

    void BuildCab() {
        // Silent samples shared by all sources. It has to be made before the first call to Sound,
        // which copies the pointer as it is at that moment.
        clip_ = std::make_shared<platform::AudioClip>("hum", std::vector<float>(44100, 0.0f));
        auto dial = [this](const std::string& name) {
            auto* m = Make<Mesurer>(name);
            m->arrow = Make<platform::RectTransform>("Arrow", m->transform());
            m->max_value = 200.0f;
            m->max_angle = -270.0f;
            return m;
        };
        mc->speedometre = dial("Speedometre");
        mc->tahometre = dial("Tahometre");
        mc->minmap = Make<Minimap>("Minimap");
        mc->minmap->station = Make<platform::RectTransform>("Marker", mc->minmap->transform());
        mc->minmap->label = Label("MarkerLabel");
        mc->revers_direction = Make<SwitchButton>("Direction");
        mc->revers_direction->target = Make<platform::RectTransform>("Lever");
        mc->revers_direction->OnPosition = {0.0f, 40.0f};
        mc->revers_direction->OffPosition = {0.0f, -40.0f};
        mc->doors_button = Make<ToggleButton>("Doors");
        mc->doors_button_hardcore = Make<ToggleButton>("DoorsHardcore");
        mc->getOutButton = Make<platform::Button>("GetOut");
        mc->getOutButton->gameObject()->SetActive(false);
        mc->passengerButton = Make<platform::Button>("Passenger");
        mc->fpsController = Object("Walker");
        mc->passengerPopup = Object("PassengerPopup");
        mc->passengerPopup->SetActive(false);
        // Loops over the addresses of the three members, so that each gets an object of its own; a
        // loop over their values would fill copies and leave the controller's references empty.
        for (auto* screen : {&mc->win_screen, &mc->lose_screen, &mc->loading_screen}) {
            *screen = Object("Screen");
            (*screen)->SetActive(false);
        }
        mc->win_reward = Label("WinReward");
        mc->lose_text = Label("LoseText");
        mc->arcadeControls = Object("Arcade");
        mc->hardcoreControls = Object("Hardcore");
        mc->lights = {Make<platform::Light>("Lamp1"), Make<platform::Light>("Lamp2")};
        // Brakes, running noise and the tunnel loop, as they last as long as their cause; door
        // sounds and announcements play through once.
        mc->brakes_snd = Sound("Brakes", true);
        mc->train_snd = Sound("Running", true);

        auto* sounds = Make<SoundController>("Sounds");
        sounds->doors_open = Sound("DoorsOpen", false);
        sounds->doors_close = Sound("DoorsClose", false);
        sounds->doors_close_announce = Sound("DoorsCloseAnnounce", false);
        sounds->tunnel = Sound("Tunnel", true);
        // Two entries, so that a random choice has something to choose between.
        sounds->random_station = {Sound("Announce1", false), Sound("Announce2", false)};
        mc->snd_controller = sounds;
    }

    void BuildRules() {
        events = Make<GameEvents>("Events");
        events->money = Make<MoneyIndicator>("Money");
        events->money->label = Label("MoneyLabel");
        events->penalty = Make<Penalty>("Penalty");
        events->penalty->type_label = Label("PenaltyType");
        events->penalty->value_label = Label("PenaltyValue");
        // Sits on the penalty's own object, so fading the group fades that object and what hangs
        // below it.
        events->penalty->alpha_group = events->penalty->gameObject()->AddComponent<platform::CanvasGroup>();
        events->timer = Make<Timer>("Timer");
        events->timer->label = Label("TimerLabel");
        events->Tunnels = Object("Tunnels");
        events->achiev_screen = Make<AchievUnlocked>("Achievement");
        // Handing over the rules comes after the controller was made in BuildLine; calling this
        // step first would write through a null mc.
        mc->events = events;
        tutor = Make<Tutorial>("Briefing");
        tutor->label = Label("BriefingText");
        tutor->missionLabel = Label("BriefingTitle");
        mc->tutor = tutor;
    }

    // Null until BuildCab runs; the fixture keeps its own share of the clip next to those of the
    // sources.
    std::shared_ptr<platform::AudioClip> clip_;
};

}  // namespace driving_test
