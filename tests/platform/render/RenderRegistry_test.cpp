// The per-world lists of what there is to draw.
#include "platform/render/RenderRegistry.h"

#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RainEffect.h"
#include "platform/render/TextMesh.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Checks that the registry lists, for one world and one component type, the components that are
// enabled on active objects, in the order they were switched on. The tests switch components and
// parents on and off, destroy objects and read the list again after each group of changes,
// comparing pointers and order. A component that goes off and comes back loses its old place.
class RenderRegistryTest : public WorldTest {
protected:
    const std::vector<MeshRenderer*>& Renderers() {
        return world.Service<RenderRegistry>().All<MeshRenderer>();
    }
};

TEST_F(RenderRegistryTest, ListsRenderersThatAreEnabledOnActiveObjects) {
    GameObject* parent = GameObject::Create("car");
    auto* body = GameObject::Create("body", parent->transform())->AddComponent<MeshRenderer>();
    auto* cabin = GameObject::Create("cabin", parent->transform())->AddComponent<MeshRenderer>();
    using List = std::vector<MeshRenderer*>;
    EXPECT_EQ(Renderers(), (List{body, cabin}));

    cabin->SetEnabled(false);
    EXPECT_EQ(Renderers(), (List{body}));
    parent->SetActive(false);
    EXPECT_EQ(Renderers(), List{});
    parent->SetActive(true);
    cabin->SetEnabled(true);
    // body came back with the parent while cabin was still disabled, so cabin joins after it.
    EXPECT_EQ(Renderers(), (List{body, cabin}));
    world.DestroyImmediate(body->gameObject());
    EXPECT_EQ(Renderers(), (List{cabin}));
}

TEST_F(RenderRegistryTest, KeepsTheOrderTheyWereSwitchedOnThroughManyChanges) {
    std::vector<MeshRenderer*> made;
    for (int i = 0; i < 6; ++i) made.push_back(GameObject::Create("piece")->AddComponent<MeshRenderer>());
    using List = std::vector<MeshRenderer*>;
    made[1]->SetEnabled(false);
    made[3]->SetEnabled(false);
    made[4]->SetEnabled(false);
    made[1]->SetEnabled(true);
    // Switching 1, 3 and 4 off leaves 0, 2, 5; piece 1 then comes back behind them, not in its old
    // second place.
    EXPECT_EQ(Renderers(), (List{made[0], made[2], made[5], made[1]}));
    // Switched off and on again between two reads: it goes to the back.
    made[0]->SetEnabled(false);
    made[0]->SetEnabled(true);
    made[5]->SetEnabled(false);
    // From 0, 2, 5, 1: piece 0 moves to the back and 5 drops out, which leaves 2, 1, 0.
    EXPECT_EQ(Renderers(), (List{made[2], made[1], made[0]}));
    world.DestroyImmediate(made[2]->gameObject());
    made[4]->SetEnabled(true);
    // Destroying 2 closes the gap without disturbing 1 and 0, and 4, off since the start, joins
    // last.
    EXPECT_EQ(Renderers(), (List{made[1], made[0], made[4]}));
}

TEST_F(RenderRegistryTest, EachTypeHasItsOwnList) {
    GameObject* station = GameObject::Create("station");
    auto* camera = station->AddComponent<Camera>();
    auto* light = station->AddComponent<Light>();
    auto* renderer = station->AddComponent<MeshRenderer>();
    auto* label = station->AddComponent<TextMesh>();
    auto* rain = station->AddComponent<RainEffect>();
    // All five components sit on one object, so a list kept by object instead of by component type
    // would hold too much here.
    const RenderRegistry& registry = world.Service<RenderRegistry>();
    EXPECT_EQ(registry.All<Camera>(), std::vector<Camera*>{camera});
    EXPECT_EQ(registry.All<Light>(), std::vector<Light*>{light});
    EXPECT_EQ(registry.All<MeshRenderer>(), std::vector<MeshRenderer*>{renderer});
    EXPECT_EQ(registry.All<TextMesh>(), std::vector<TextMesh*>{label});
    EXPECT_EQ(registry.All<RainEffect>(), std::vector<RainEffect*>{rain});
}

TEST_F(RenderRegistryTest, ObjectsBuiltInAConstructionScopeAreListedWhenItCloses) {
    MeshRenderer* renderer = nullptr;
    {
        World::ConstructionScope scope(world);
        renderer = GameObject::Create("sign")->AddComponent<MeshRenderer>();
        // The component exists already, but it is not switched on until the scope ends at the
        // closing brace.
        EXPECT_TRUE(Renderers().empty());
    }
    EXPECT_EQ(Renderers(), std::vector<MeshRenderer*>{renderer});
}

}  // namespace
