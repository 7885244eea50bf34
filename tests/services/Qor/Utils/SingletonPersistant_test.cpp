/*
 * Checks that a persistent singleton outlives a scene clear and that a second copy, as a reloaded
 * scene would create, is removed while the first stays the instance.
 */
#include "services/Qor/Utils/SingletonPersistant.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/WorldFixture.h"

namespace Qor::Utils {
namespace {

using platform::GameObject;
using platform::Ref;

class Keeper : public SingletonPersistant<Keeper> {};

using SingletonPersistantTest = WorldTest;

TEST_F(SingletonPersistantTest, TheInstanceSurvivesASceneLoadAndTheReloadedCopyGoes) {
    Keeper* first = GameObject::Create("Ads")->AddComponent<Keeper>();
    EXPECT_TRUE(world.IsKeptAcrossLoads(first->gameObject()));
    world.ClearScene();
    ASSERT_TRUE(Keeper::IsActive());
    EXPECT_EQ(Keeper::Instance(), first);

    GameObject* rebuilt = GameObject::Create("Ads");
    // The reference turns false once the object is destroyed, whereas the raw pointer would dangle
    // after the step.
    const Ref<GameObject> rebuilt_ref = rebuilt;
    rebuilt->AddComponent<Keeper>();
    EXPECT_FALSE(world.IsKeptAcrossLoads(rebuilt));
    Step(1);
    EXPECT_FALSE(rebuilt_ref);
    EXPECT_EQ(Keeper::Instance(), first);
}

}  // namespace
}  // namespace Qor::Utils
