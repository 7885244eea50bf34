// The world's per-hook lists: who is on them, and what a walk sees when a hook changes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/HookList.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

enum class Act { Disable, Enable, DestroyImmediate, DeactivateObject };

// In its Update, does one thing to `target`.
struct Actor : Component {
    Ref<Counter> target;
    Act act = Act::Disable;
    bool done = false;
    void Update() override {
        if (done || !target) return;
        done = true;
        switch (act) {
            case Act::Disable:
                target->SetEnabled(false);
                break;
            case Act::Enable:
                target->SetEnabled(true);
                break;
            case Act::DestroyImmediate:
                platform::DestroyImmediate(target->gameObject());
                break;
            case Act::DeactivateObject:
                target->gameObject()->SetActive(false);
                break;
        }
    }
};

struct MidWalkCase {
    const char* name;
    Act act;
    bool target_first;    // the target was made before the actor (its Update already ran this frame)
    bool target_enabled;  // at the start of the frame
    int target_updates;   // in that frame
};

class HookListMidWalk : public WorldTest, public ::testing::WithParamInterface<MidWalkCase> {};

TEST_P(HookListMidWalk, SeesEachComponentAsItStandsWhenItsTurnComes) {
    const MidWalkCase& c = GetParam();
    Counter* target = nullptr;
    auto make_target = [&] { target = GameObject::Create("target")->AddComponent<Counter>(); };
    if (c.target_first) make_target();
    Actor* actor = GameObject::Create("actor")->AddComponent<Actor>();
    if (!c.target_first) make_target();
    // Made last, so a cursor that slips when the list changes under it misses this one.
    Counter* last = GameObject::Create("last")->AddComponent<Counter>();
    Step();  // Start everything
    target->SetEnabled(c.target_enabled);
    target->updates = 0;
    last->updates = 0;
    Ref<Counter> target_ref(target);
    actor->target = target;
    actor->act = c.act;

    Step();
    if (target_ref) {
        EXPECT_EQ(target_ref->updates, c.target_updates);
    }
    EXPECT_EQ(last->updates, 1);
    EXPECT_EQ(actor->done, true);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HookListMidWalk,
    ::testing::Values(MidWalkCase{"DisableAhead", Act::Disable, false, true, 0},
                      MidWalkCase{"DisableBehind", Act::Disable, true, true, 1},
                      MidWalkCase{"EnableAhead", Act::Enable, false, false, 1},
                      MidWalkCase{"EnableBehind", Act::Enable, true, false, 0},
                      MidWalkCase{"DestroyAhead", Act::DestroyImmediate, false, true, 0},
                      MidWalkCase{"DestroyBehind", Act::DestroyImmediate, true, true, 1},
                      MidWalkCase{"DeactivateAhead", Act::DeactivateObject, false, true, 0},
                      MidWalkCase{"DeactivateBehind", Act::DeactivateObject, true, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A component that joins behind the cursor (a new slot, not one it left) shifts the visited entries
// one place on: unless the cursor moves with them, the entry just before it is visited again.
TEST_F(WorldTest, JoiningBehindTheCursorVisitsNoEntryTwice) {
    std::vector<Counter*> made;
    for (const char* name : {"joins", "first", "inserter", "last"})
        made.push_back(GameObject::Create(name)->AddComponent<Counter>());
    HookList list;
    for (size_t i = 1; i < made.size(); ++i) list.Insert(made[i]);
    std::vector<std::string> visited;
    list.ForEach([&](Component& c) {
        visited.push_back(c.gameObject()->name);
        if (&c == made[2]) list.Insert(made[0]);
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"first", "inserter", "last"}));
    visited.clear();
    list.ForEach([&](Component& c) { visited.push_back(c.gameObject()->name); });
    EXPECT_EQ(visited, (std::vector<std::string>{"joins", "first", "inserter", "last"}));
}

// Switches itself off in its own Update: the walk must go on with the next component.
struct SelfDisabler : Component {
    void Update() override { SetEnabled(false); }
};

TEST_F(WorldTest, ComponentLeavingItsOwnWalkLetsTheNextOneRun) {
    GameObject::Create("a")->AddComponent<SelfDisabler>();
    GameObject::Create("b")->AddComponent<SelfDisabler>();
    auto* after = GameObject::Create("c")->AddComponent<Counter>();
    Step(2);
    EXPECT_EQ(after->updates, 2);
    EXPECT_EQ(world.SubscriberCount(Hook::Update), 1u);
}

// In its Update switches off every piece and then back on every other one.
struct Thinner : Component {
    std::vector<Counter*> pieces;
    void Update() override {
        for (Counter* piece : pieces) piece->SetEnabled(false);
        for (size_t i = 0; i < pieces.size(); i += 2) pieces[i]->SetEnabled(true);
    }
};

// Most of the list leaves while it is being walked and part of it comes back: the walk must still
// reach each piece once when it is on, and the last one after them.
TEST_F(WorldTest, ManyLeavingAndReturningMidWalkAreEachSeenAsTheyStand) {
    std::vector<Counter*> pieces;
    for (int i = 0; i < 10; ++i) pieces.push_back(GameObject::Create("before")->AddComponent<Counter>());
    auto* thinner = GameObject::Create("thinner")->AddComponent<Thinner>();
    for (int i = 0; i < 30; ++i) pieces.push_back(GameObject::Create("after")->AddComponent<Counter>());
    auto* last = GameObject::Create("last")->AddComponent<Counter>();
    Step();  // Start everything
    for (Counter* piece : pieces) piece->updates = 0;
    last->updates = 0;
    thinner->pieces = pieces;
    Step(2);
    for (size_t i = 0; i < thinner->pieces.size(); ++i) {
        // Those before the thinner ran in the first of the two frames before it switched them.
        const int expected = i < 10 ? (i % 2 == 0 ? 2 : 1) : (i % 2 == 0 ? 2 : 0);
        EXPECT_EQ(thinner->pieces[i]->updates, expected) << "piece " << i;
    }
    EXPECT_EQ(last->updates, 2);
    EXPECT_EQ(world.SubscriberCount(Hook::Update), 1u + 20u + 1u);
}

struct Inert : Component {
    bool awake = false;
    void Awake() override { awake = true; }
};

TEST_F(WorldTest, OnlyAwakeComponentsThatOverrideAHookAreListed) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    for (int i = 0; i < 50; ++i) {
        GameObject* piece = GameObject::Create("piece", hidden->transform());
        piece->AddComponent<Counter>();
        piece->AddComponent<Inert>();
    }
    GameObject::Create("shown")->AddComponent<Inert>();
    EXPECT_EQ(world.SubscriberCount(Hook::Start), 0u);
    Step();
    EXPECT_EQ(world.SubscriberCount(Hook::Update), 0u);

    hidden->SetActive(true);
    EXPECT_EQ(world.SubscriberCount(Hook::Start), 50u);
    EXPECT_EQ(world.SubscriberCount(Hook::Update), 0u);
    Step();
    EXPECT_EQ(world.SubscriberCount(Hook::Start), 0u);
    EXPECT_EQ(world.SubscriberCount(Hook::Update), 50u);
    EXPECT_EQ(world.SubscriberCount(Hook::FixedUpdate), 0u);

    hidden->SetActive(false);
    EXPECT_EQ(world.SubscriberCount(Hook::Update), 0u);
    hidden->SetActive(true);
    DestroyImmediate(hidden);
    EXPECT_EQ(world.SubscriberCount(Hook::Update), 0u);
}

// Its Update is private: the world cannot see the override, so it must assume one.
class PrivateUpdate : public Component {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};

TEST_F(WorldTest, PrivateOverrideStillRuns) {
    auto* c = GameObject::Create("p")->AddComponent<PrivateUpdate>();
    Step(3);
    EXPECT_EQ(c->updates, 3);
}

// Makes a Counter from its Start; another Counter is made by a plain Update.
struct MakerInStart : Component {
    Counter* made = nullptr;
    void Start() override { made = GameObject::Create("made")->AddComponent<Counter>(); }
};
struct MakerInUpdate : Component {
    Counter* made = nullptr;
    void Update() override {
        if (!made) made = GameObject::Create("made")->AddComponent<Counter>();
    }
};

TEST_F(WorldTest, ComponentsMadeDuringAFrameFirstUpdateInTheNext) {
    auto* in_start = GameObject::Create("s")->AddComponent<MakerInStart>();
    auto* in_update = GameObject::Create("u")->AddComponent<MakerInUpdate>();
    Step();
    ASSERT_NE(in_start->made, nullptr);
    ASSERT_NE(in_update->made, nullptr);
    EXPECT_EQ(in_start->made->updates, 0);
    EXPECT_EQ(in_update->made->updates, 0);
    Step();
    EXPECT_EQ(in_start->made->updates, 1);
    EXPECT_EQ(in_update->made->updates, 1);
}

// Switched off while its template is still being built, after it had started: it must stop at once.
TEST_F(WorldTest, DisablingInsideAConstructionScopeTakesEffectAtOnce) {
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    Step();
    {
        World::ConstructionScope scope(world);
        c->SetEnabled(false);
        EXPECT_EQ(world.SubscriberCount(Hook::Update), 0u);
    }
    Step();
    EXPECT_EQ(c->updates, 1);
}

}  // namespace
