// Scene switches by name: deferred, background with activation, objects kept across loads.
#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// The registry is the world's: each test's world registers the two scenes.
class SceneTest : public WorldTest {
protected:
    // Register takes no world and acts on the current one, which the base class has already set
    // up. Each scene creates one object with a name of its own, so a lookup tells which scene is
    // loaded.
    SceneTest() {
        SceneManager::Register("A", [](World&) { GameObject::Create("from A"); });
        SceneManager::Register("B", [](World&) { GameObject::Create("from B"); });
    }
};

TEST_F(SceneTest, EachWorldKnowsTheScenesRegisteredWithIt) {
    {
        // While `other` lives it is the current world; when the block ends, the fixture's world is
        // current again.
        const World other;
        EXPECT_FALSE(SceneManager::IsRegistered("A"));
        SceneManager::Register("C", [](World&) {});
    }
    EXPECT_TRUE(SceneManager::IsRegistered("A"));
    EXPECT_FALSE(SceneManager::IsRegistered("C"));
}

TEST_F(SceneTest, LoadSceneSwitchesAtFrameEnd) {
    ASSERT_TRUE(SceneManager::LoadSceneNow(world, "A"));
    // A Ref turns false when its object is destroyed, so it can be tested after the switch, unlike
    // a raw pointer.
    Ref<GameObject> a(GameObject::Find("from A"));
    SceneManager::LoadScene("B");
    EXPECT_TRUE(a);
    Step();
    EXPECT_FALSE(a);
    EXPECT_NE(GameObject::Find("from B"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
}

TEST_F(SceneTest, KeptObjectsSurviveLoads) {
    SceneManager::LoadSceneNow(world, "A");
    GameObject* keeper = GameObject::Create("ads");
    // Only the parent is marked as kept; the child has to survive along with it.
    GameObject::Create("child", keeper->transform());
    DontDestroyOnLoad(keeper);
    SceneManager::LoadSceneNow(world, "B");
    EXPECT_NE(GameObject::Find("ads/child"), nullptr);
    EXPECT_EQ(GameObject::Find("from A"), nullptr);
}

TEST_F(SceneTest, AsyncLoadWaitsForActivation) {
    SceneManager::LoadSceneNow(world, "A");
    auto op = SceneManager::LoadSceneAsync("B");
    // Cleared before any frame runs, so the load stops at progress 0.9 with A still in place,
    // however many frames pass. Once it is allowed, one frame completes the switch.
    op->allowSceneActivation = false;
    Step(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(GameObject::Find("from A"), nullptr);
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(GameObject::Find("from B"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndNothingChanges) {
    SceneManager::LoadSceneNow(world, "A");
    SceneManager::LoadScene("Nowhere");
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    EXPECT_EQ(log.Count(LogLevel::Error, "Nowhere"), 1);
}

}  // namespace
