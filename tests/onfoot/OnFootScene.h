#pragma once
// The "Game" scene of a free ride on line 1, driven by a script to a stop at its first platform, for
// the driver on foot to get out there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/Scenes.h"
#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "network/Station.h"
#include "network/SubwayNode.h"
#include "onfoot/EnterExitPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "progress/StaticData.h"
#include "sim/Scenario.h"
#include "sim/ScriptPlayer.h"
#include "support/ProgressFixture.h"

class OnFootScene : public ProgressTest {
public:
    void SetUp() override {
        platform::Prefs::SetInt("gold", 500);
        StaticData::missions.clear();
        StaticData::CurrentLine = 1;
        StaticData::CurrentLevel = 0;
        StaticData::SelectedTrain = train;
        RegisterScenes();
        ASSERT_TRUE(platform::SceneManager::LoadSceneNow(world, "Game"));
        Step();
        mc = MainController::Instance.get();
        figure = mc->fpsController.get();
        player = figure->GetComponent<EnterExitPlayer>();
    }

    // Runs the script's steps (a JSON array) frame by frame until `until` seconds of the run.
    void Play(const std::string& steps, double until) {
        const Scenario scenario = Scenario::Parse(R"({"driver": "script", "script": )" + steps + "}");
        ScriptPlayer script(scenario.script);
        for (; t_ < until; t_ += 0.02) {
            script.PlayUntil(t_);
            Step();
        }
    }

    // Into Kuntsevskaya, 8 m short of its sign, doors open.
    void StopAtTheFirstPlatform() {
        Play(R"([{"t": 3, "action": "throttle", "value": 1},
                 {"t": 20, "action": "throttle", "value": 0}, {"t": 20, "action": "brake", "value": 1},
                 {"t": 33, "action": "brake", "value": 0}, {"t": 34, "action": "doors"}])",
             34.5);
        ASSERT_TRUE(mc->stop_on_station());
        ASSERT_TRUE(mc->doorsOpen);
    }

    // The same, and the driver out on the platform.
    void GetOutAtTheFirstPlatform() {
        StopAtTheFirstPlatform();
        ASSERT_TRUE(mc->getOutButton->Click());
        Step();
        ASSERT_TRUE(figure->activeSelf());
    }

    Train& CabCar() const { return *mc->mainTrain->prev; }
    const Station& Here() const { return *mc->station_now(); }
    static bool Shown(const platform::Ref<platform::Button>& button) {
        return button->gameObject()->activeSelf();
    }

    // Puts the figure at `position`, level, facing along `facing`.
    void Place(const platform::Vector3& position, platform::Vector3 facing) {
        facing.y = 0.0f;
        figure->transform()->SetPositionAndRotation(position, platform::Math::LookRotation(facing));
    }

    // The catalogue train the run drives; set before SetUp.
    int train = 0;
    MainController* mc = nullptr;
    platform::GameObject* figure = nullptr;
    EnterExitPlayer* player = nullptr;

private:
    double t_ = 0.0;
};
