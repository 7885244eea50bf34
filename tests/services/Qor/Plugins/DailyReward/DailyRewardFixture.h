#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/rewards/DailyRewardPanel.h"
#include "menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Loop.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardScript.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardUIHandler.h"
#include "support/WorldFixture.h"

// Starts of the game on chosen dates: each Start builds a fresh scene with the daily reward (as a
// new process would, on the same settings), puts its `now` on today + `day` days and runs the first
// frame, where the manager checks and opens its panel.
class DailyRewardTest : public ::testing::Test {
protected:
    using DailyRewardScript = Qor::Plugins::DailyReward::DailyRewardScript;
    using DailyRewardUIHandler = Qor::Plugins::DailyReward::DailyRewardUIHandler;

    // The first start's world, with the progress of a new player.
    DailyRewardTest() : world_(std::make_unique<platform::World>()) { StaticData::Init(); }

    DailyRewardScript& Start(int day = 0) {
        // The next start goes on with the settings the last one left.
        std::unique_ptr<platform::PrefsStore> store = platform::Prefs::TakeStore();
        world_.reset();
        world_ = std::make_unique<platform::World>();
        platform::Prefs::SetStore(std::move(store));
        StaticData::Init();
        DailyRewardScript* manager = nullptr;
        {
            platform::World::ConstructionScope scope(*world_);
            auto* menu = platform::GameObject::Create("MenuController")->AddComponent<MenuController>();
            coins_ = platform::GameObject::Create("Coins")->AddComponent<platform::Text>();
            menu->goldObjects.emplace_back(coins_);
            manager = &DailyRewardPanel::Build(nullptr);
        }
        manager->now = DailyRewardScript::Today() + std::chrono::days(day);
        Step();
        return *manager;
    }

    void Step(int frames = 1) { platform::Loop::RunHeadless(*world_, frames); }

    static DailyRewardUIHandler& Panel() { return DailyRewardUIHandler::instance(); }
    static bool Shown() { return Panel().panel->activeSelf(); }
    static int LitStars() {
        int lit = 0;
        for (const auto& star : Panel().stars) lit += star->enabled() ? 1 : 0;
        return lit;
    }
    static std::string Amount() { return Panel().DailyCount->text; }
    // The menu's coin balance.
    std::string Coins() const { return coins_->text; }

    LogCapture log;

private:
    std::unique_ptr<platform::World> world_;
    platform::Text* coins_ = nullptr;
};
