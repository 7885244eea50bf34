/*
 * Checks that the first instance of a singleton holds the place until it is destroyed and that
 * later ones remove themselves. Each instance writes its hook calls, with its object's name, into
 * one shared list, so a test can compare the exact order of setup, save and teardown. The list is
 * emptied before each test.
 */
#include "services/Qor/Utils/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "support/WorldFixture.h"

namespace Qor::Utils {
namespace {

using platform::GameObject;
using platform::Ref;
using Calls = std::vector<std::string>;

// What the instances below did, tagged with their object's name.
Calls calls;

class Manager : public Singleton<Manager> {
public:
    void SaveState() override { calls.push_back("SaveState " + name()); }
    void Update() override { ++frames; }
    int frames = 0;

protected:
    void GameSetup() override { calls.push_back("GameSetup " + name()); }
    void GameDestroy() override { calls.push_back("GameDestroy " + name()); }
};

class SingletonTest : public WorldTest {
protected:
    void SetUp() override { calls.clear(); }
    Manager* Make(const std::string& object_name) {
        return GameObject::Create(object_name)->AddComponent<Manager>();
    }
};

TEST_F(SingletonTest, ASecondInstanceRemovesItsOwnObjectAndTheFirstKeepsRunning) {
    Manager* first = Make("first");
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(Manager::IsActive());

    Manager* second = Make("second");
    // Taken while the newcomer still exists, because its object is gone after the steps and only
    // the reference can tell that.
    const Ref<GameObject> second_object = second->gameObject();
    EXPECT_EQ(second->TypeName(), first->TypeName());
    EXPECT_NE(first->TypeName().find("Manager"), std::string::npos) << first->TypeName();
    Step(2);

    EXPECT_FALSE(second_object);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->frames, 2);
    EXPECT_EQ(calls, (Calls{"GameSetup first"})) << "the newcomer neither sets up nor saves";
}

// State is saved before teardown, while the instance is still intact. The place is free at once,
// without a frame in between, so the next instance runs its own setup.
TEST_F(SingletonTest, DestroyedInstanceSavesThenEndsAndTheNextOneTakesItsPlace) {
    Manager* first = Make("first");
    world.DestroyImmediate(first->gameObject());
    EXPECT_FALSE(Manager::IsActive());
    EXPECT_EQ(Manager::Instance(), nullptr);

    Manager* next = Make("next");
    EXPECT_EQ(Manager::Instance(), next);
    EXPECT_EQ(calls, (Calls{"GameSetup first", "SaveState first", "GameDestroy first", "GameSetup next"}));
}

TEST_F(SingletonTest, ApplicationPauseResumeAndQuitSaveState) {
    Make("first");
    Step(1);
    // Drops the setup entry so that only the three saves remain: one for pause, one for resume and
    // one for quit.
    calls.clear();
    world.RunApplicationPause(true);
    world.RunApplicationPause(false);
    world.RunApplicationQuit();
    EXPECT_EQ(calls, (Calls{"SaveState first", "SaveState first", "SaveState first"}));
}

}  // namespace
}  // namespace Qor::Utils
