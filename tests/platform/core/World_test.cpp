// Lifecycle order, activation, deferred destroy and Ref behaviour of the object model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Prefab.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Follows components through their life by having them write each hook call into a shared list,
// then comparing that list with the expected order. The list belongs to the running test's fixture
// and is reached through a global pointer, because components are created by the world and know
// nothing of the test. A test acts on an object or steps the world, then takes the list, which
// empties it, so each comparison covers just the calls since the last one. Other tests look at
// references, prefabs, lookup and nested worlds.
std::vector<std::string>* g_calls = nullptr;

// Records every hook it receives as "<label>.<Hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string l = "r") : label(std::move(l)) {}
    std::string label;
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) {
        // After TearDown the pointer is null, so a hook that runs while the rest of the fixture is
        // being destroyed writes nothing into a list that may already be gone.
        if (g_calls) g_calls->push_back(label + "." + hook);
    }
};

class LifecycleTest : public WorldTest {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    // Leaves the list empty, so a bare Take() in a test drops the calls made by its setup.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    // Awake and OnEnable run inside AddComponent, before any frame. Start waits for the first step
    // and comes ahead of FixedUpdate.
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// Made during another component's Update: no Start or Update in that frame.
class Spawner : public Component {
public:
    bool spawned = false;
    void Update() override {
        // Without this, each frame would make another "late" object and the second frame's list
        // would hold extra calls.
        if (spawned) return;
        spawned = true;
        GameObject::Create("late")->AddComponent<Recorder>("late");
    }
};

TEST_F(LifecycleTest, ObjectMadeMidFrameStartsNextFrame) {
    GameObject::Create("s")->AddComponent<Spawner>();
    Step();
    // The new object wakes at once, inside the spawner's Update, but even the LateUpdate of that
    // same frame passes it by.
    EXPECT_EQ(Take(), (Calls{"late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnActivation) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>("a");
    Step();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    // Awake belongs to the first activation only; the second one below brings just OnEnable. Start
    // is still due after that, because no frame has run while the object was active.
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"a.OnEnable"}));
    Step();
    EXPECT_EQ(Take().front(), "a.Start");
}

TEST_F(LifecycleTest, ParentActivationCascadesToChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>("c");
    Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
    // The child is already off through its parent, so this changes its own flag without a hook.
    // That flag then keeps it off when the parent comes back.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty());  // child still off by itself
    child->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Recorder>("go");
    Take();
    go->transform()->SetParent(off->transform());
    EXPECT_EQ(Take(), (Calls{"go.OnDisable"}));
    EXPECT_FALSE(go->activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButObjectStaysActive) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>("a");
    // This frame uses up Start, which is why it is missing from the list after the component is
    // enabled again.
    Step();
    Take();
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEnd) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    Ref<GameObject> ref(go);
    Step();
    Take();
    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    // An object marked between frames still gets the whole next frame, and is disabled and
    // destroyed at its end.
    Step();
    EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateTakesChildrenAndClearsRefs) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    auto* rc = child->AddComponent<Recorder>("c");
    Ref<Recorder> comp(rc);
    Ref<GameObject> child_ref(child);
    Take();
    DestroyImmediate(parent);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_FALSE(comp);
    EXPECT_FALSE(child_ref);
    EXPECT_EQ(comp, nullptr);
    // The child goes with its parent, and the fixture adds no objects of its own to the count.
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("a");
    auto* first = go->AddComponent<Recorder>("first");
    go->AddComponent<Recorder>("second");
    Take();
    Destroy(first);
    Step();
    Calls got = Take();
    // Searches the list instead of comparing it whole, since the second recorder writes its own
    // frame calls there too.
    EXPECT_NE(std::find(got.begin(), got.end(), "first.OnDestroy"), got.end());
    EXPECT_EQ(go->GetComponent<Recorder>()->label, "second");
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    world.Destroy(go, 0.5f);
    // The steps add up to 0.4 s and then 0.6 s, on either side of the 0.5 s delay.
    StepSeconds(0.4);
    EXPECT_TRUE(ref);
    StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

// A component whose Update goes through an unset reference.
class Broken : public Component {
public:
    Ref<Transform> target;
    int updates = 0;
    void Update() override {
        // Counted before the line that throws, so the number shows that Update is still called in
        // every frame despite the failures.
        ++updates;
        target->SetPosition(vec3::one);
    }
};

// Logged once, not once a frame: a reference that stays unset would otherwise fill the log with the
// same line fifty times a second. The repeats are counted for whoever runs the world.
TEST_F(LifecycleTest, MissingReferenceIsLoggedOnceWithPathAndFramesGoOn) {
    GameObject* parent = GameObject::Create("Train");
    auto* broken = GameObject::Create("Head", parent->transform())->AddComponent<Broken>();
    // Same type and same failure as the first, but another path, so it must get a log line of its
    // own.
    auto* twin = GameObject::Create("Tail", parent->transform())->AddComponent<Broken>();
    auto* after = GameObject::Create("b")->AddComponent<Recorder>("b");
    (void)after;
    Step(3);
    EXPECT_EQ(broken->updates, 3);
    EXPECT_EQ(twin->updates, 3);
    EXPECT_EQ(log.Count(LogLevel::Error, "Train/Head"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Train/Tail"), 1) << "each failing component is named once";
    EXPECT_TRUE(log.Contains("MissingReference"));
    // Two components failing in three frames make six failures; the first of each is logged, which
    // leaves four repeats.
    EXPECT_EQ(world.repeatedFailures(), 4u);
    Calls got = Take();
    // One component's exception must not cost the others their Update.
    EXPECT_EQ(std::count(got.begin(), got.end(), "b.Update"), 3);
}

TEST_F(LifecycleTest, RefReadsEmptyAndThrowsAfterDestroy) {
    GameObject* go = GameObject::Create("a");
    Ref<Transform> t(go->transform());
    EXPECT_NO_THROW(t->position());
    DestroyImmediate(go);
    EXPECT_FALSE(t);
    EXPECT_EQ(t.get(), nullptr);
    EXPECT_THROW(t->position(), MissingReference);
    Ref<Transform> never;
    EXPECT_THROW(*never, MissingReference);
}

TEST_F(LifecycleTest, TemplateWakesAfterItsTreeIsBuilt) {
    // Awake must see fields the builder set after AddComponent.
    struct Reader : Component {
        std::string seen;
        std::string value;
        void Awake() override { seen = value; }
    };
    Prefab prefab("Thing", [](GameObject& root) {
        auto* r = root.AddComponent<Reader>();
        GameObject::Create("child", root.transform());
        // Set after AddComponent on purpose: an Awake run inside that call, as happens outside a
        // prefab, would copy the value too early.
        r->value = "set by builder";
    });
    GameObject* clone = Instantiate(prefab);
    EXPECT_EQ(clone->name, "Thing");
    EXPECT_EQ(clone->GetComponent<Reader>()->seen, "set by builder");
    EXPECT_NE(clone->transform()->Find("child"), nullptr);
}

TEST_F(LifecycleTest, InstantiateUnderParentKeepsLocalOrWorldPlacement) {
    Prefab prefab("P", [](GameObject& root) { root.transform()->SetPosition({1, 0, 0}); });
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    // With false the prefab's x = 1 counts from the parent, giving 10 + 1 = 11. With true it is
    // kept as a world position, so x stays 1.
    GameObject* local = Instantiate(prefab, parent->transform(), false);
    GameObject* kept = Instantiate(prefab, parent->transform(), true);
    EXPECT_FLOAT_EQ(local->transform()->position().x, 11.0f);
    EXPECT_FLOAT_EQ(kept->transform()->position().x, 1.0f);
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    go->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, FindByNameAndPath) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    // A plain name finds an object at any depth here, while Transform::Find looks only at direct
    // children.
    EXPECT_EQ(GameObject::Find("Panel"), panel);
    EXPECT_EQ(GameObject::Find("Canvas/Nope"), nullptr);
    // The button's own flag stays on, but an inactive ancestor is enough to hide it from the
    // lookup.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), nullptr);
}

TEST(WorldStack, NewWorldIsCurrentAndRestoresPrevious) {
    World outer;
    {
        World inner;
        // Making a world puts it in front of the one before; leaving the block destroys it and
        // brings the outer one back.
        EXPECT_EQ(&World::Current(), &inner);
    }
    EXPECT_EQ(&World::Current(), &outer);
}

}  // namespace
