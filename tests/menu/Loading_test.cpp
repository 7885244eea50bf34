// The loading screen follows the background load of the next scene to its end.
#include "menu/Loading.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/MenuSceneNames.h"
#include "menu/MenuFixture.h"
#include "platform/ui/Slider.h"

namespace {

namespace Names = MenuSceneNames;

using LoadingTest = MenuTest;

TEST_F(LoadingTest, ItsBarRisesWithTheLoadUntilTheRunReplacesTheMenu) {
    Load();
    menu->LoadGame();
    EXPECT_TRUE(Shown(Names::kLoading));
    platform::Slider& bar = Get<platform::Slider>(Names::kLoadingBar);
    std::vector<float> seen;
    for (int frame = 0; frame < 20 && platform::SceneManager::ActiveSceneName() == "Menu"; ++frame) {
        seen.push_back(bar.value());
        Step();
    }
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Game");
    ASSERT_GE(seen.size(), 3u);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]) << i;
    EXPECT_GT(seen.back(), seen.front());
}

TEST_F(LoadingTest, InstanceFindsTheScenesScreenOrMakesOne) {
    Load();
    Loading::instance = nullptr;
    EXPECT_EQ(Loading::Instance()->gameObject(), Resolve(Names::kLoading));

    // The run's scene has a loading picture but no screen of this kind.
    ASSERT_TRUE(platform::SceneManager::LoadSceneNow(world, "Game"));
    EXPECT_FALSE(Loading::instance) << "it went with its scene";
    Loading* made = Loading::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "Loading");
    EXPECT_EQ(Loading::Instance(), made);
}

}  // namespace
