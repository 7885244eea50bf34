// State tables: triggers and conditions move between states, the clock follows game time × speed and
// poses are applied at the state's normalised time.
#include "platform/anim/Animator.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

using Controller = Animator::Controller;
using Compare = Animator::Compare;

// Slides the leaf child along x by `reach` × the state's progress.
Animator::Pose Slide(float reach) {
    // The lambda copies `reach`, so the pose stays valid after Slide returns. It looks the child
    // up by name on each call, so the animated root needs a child called "leaf", which Make
    // provides. Slide(-1.0f) at t = 0.5 puts the leaf at x = -0.5.
    return [reach](GameObject& root, float t) {
        root.transform()->Find("leaf")->SetLocalPosition({reach * t, 0.0f, 0.0f});
    };
}

// A door pair as the trains use it: "Right" and "Left" open that side, the same trigger closes it.
std::shared_ptr<Controller> DoorTable() {
    auto door = std::make_shared<Controller>("Door");
    // Order matters here: an animator given this table starts in "Closed", the state added first.
    // Its Slide(0.0f) pose puts the leaf back at x = 0 when a side closes again.
    door->AddState({"Closed", 0.0f, false, Slide(0.0f)})
        .AddState({"OpenRight", 1.0f, false, Slide(1.0f)})
        .AddState({"OpenLeft", 1.0f, false, Slide(-1.0f)})
        .AddTransition({.from = "Closed", .to = "OpenRight", .trigger = "Right"})
        .AddTransition({.from = "Closed", .to = "OpenLeft", .trigger = "Left"})
        .AddTransition({.from = "OpenRight", .to = "Closed", .trigger = "Right"})
        .AddTransition({.from = "OpenLeft", .to = "Closed", .trigger = "Left"});
    return door;
}

class AnimatorTest : public WorldTest {
protected:
    // Builds a "doors" root with its "leaf" child and hands the table to a new Animator, so the
    // child exists before a pose can ask for it. A second call in the same test adds another pair
    // to the world and points `leaf` at the newer one. The root's name matters too: the
    // unknown-trigger test looks for "doors" in the warnings.
    Animator* Make(std::shared_ptr<const Controller> table) {
        GameObject* root = GameObject::Create("doors");
        leaf = GameObject::Create("leaf", root->transform())->transform();
        auto* animator = root->AddComponent<Animator>();
        animator->SetController(std::move(table));
        return animator;
    }
    float LeafX() const { return leaf->localPosition().x; }

    // Set by Make and not owned here; LeafX may only be called after Make.
    Transform* leaf = nullptr;
};

TEST_F(AnimatorTest, TriggersFollowTheTransitionsOfTheCurrentState) {
    Animator* doors = Make(DoorTable());
    // The start state is already reported before any frame has run.
    EXPECT_EQ(doors->currentStateName(), "Closed");
    doors->SetTrigger("Right");
    Step();
    EXPECT_TRUE(doors->IsInState("OpenRight"));
    // "Right" both opens and closes this side, so a trigger that stayed set would shut the door
    // again during these ten frames.
    Step(10);
    EXPECT_TRUE(doors->IsInState("OpenRight")) << "firing uses the trigger up";
    doors->SetTrigger("Right");
    Step();
    EXPECT_TRUE(doors->IsInState("Closed"));
    doors->SetTrigger("Left");
    Step();
    EXPECT_TRUE(doors->IsInState("OpenLeft"));
}

TEST_F(AnimatorTest, TriggerWaitsForAStateThatListensUnlessReset) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        // Each pass gets its own animator, so a trigger left pending in the first pass cannot
        // reach the second.
        Animator* doors = Make(DoorTable());
        doors->SetTrigger("Right");
        Step();
        doors->SetTrigger("Left");  // open on the right: nothing listens to "Left"
        Step(5);
        EXPECT_TRUE(doors->IsInState("OpenRight"));
        if (reset) doors->ResetTrigger("Left");
        doors->SetTrigger("Right");
        // Two frames are needed when "Left" is still pending: one takes "Right" back to "Closed",
        // the next finds "Left" waiting and opens that side. After a reset nothing is left to fire
        // and the door stays closed.
        Step(2);
        EXPECT_EQ(doors->currentStateName(), reset ? "Closed" : "OpenLeft");
    }
}

// The two expected values differ once the state has run past its end: the reported time keeps
// counting, while the pose gets it clamped for a single state or wrapped for a looping one.
struct PoseCase {
    bool loop;
    int frames;
    float normalized;  // what normalizedTime reports
    float pose;        // what the pose was given
};

class AnimatorPoseTest : public AnimatorTest, public ::testing::WithParamInterface<PoseCase> {};

// A half-second state: poses run 0..1 over it, a looping one starts over, a single one holds the end.
TEST_P(AnimatorPoseTest, PoseIsAppliedAtTheNormalizedTime) {
    const PoseCase& c = GetParam();
    auto table = std::make_shared<Controller>("Swing");
    // The only state, with no transitions, so nothing resets the clock while the frames run.
    table->AddState({"Swing", 0.5f, c.loop, Slide(1.0f)});
    Animator* animator = Make(table);
    Step(c.frames);
    EXPECT_NEAR(animator->normalizedTime(), c.normalized, 1e-4f);
    EXPECT_NEAR(LeafX(), c.pose, 1e-4f);
}

// A frame is 0.02 s, so 10 frames are 0.2 s of a 0.5 s state, or 0.4. 40 frames are 0.8 s, or 1.6:
// the single state poses at 1.0 and the looping one at 0.6.
INSTANTIATE_TEST_SUITE_P(States, AnimatorPoseTest,
                         ::testing::Values(PoseCase{false, 10, 0.4f, 0.4f}, PoseCase{false, 40, 1.6f, 1.0f},
                                           PoseCase{true, 10, 0.4f, 0.4f}, PoseCase{true, 40, 1.6f, 0.6f}));

// The expected value is 10 × 0.02 s × speed × time_scale over a length of 1 s, so speed 0.6 gives
// 0.12. A zero in either factor freezes the clock at 0.
struct SpeedCase {
    float speed;
    float time_scale;
    float normalized;  // after 10 frames of a 1 s state
};

class AnimatorSpeedTest : public AnimatorTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimatorSpeedTest, ClockRunsAtGameTimeTimesSpeed) {
    const SpeedCase& c = GetParam();
    auto table = std::make_shared<Controller>("Walk");
    table->AddState({"Walk", 1.0f, true, Slide(1.0f)});
    Animator* animator = Make(table);
    animator->speed = c.speed;
    Time::SetTimeScale(c.time_scale);
    Step(10);
    EXPECT_NEAR(animator->normalizedTime(), c.normalized, 1e-4f);
    EXPECT_NEAR(LeafX(), c.normalized, 1e-4f) << "the pose is applied even while frozen";
}

INSTANTIATE_TEST_SUITE_P(Speeds, AnimatorSpeedTest,
                         ::testing::Values(SpeedCase{1.0f, 1.0f, 0.2f}, SpeedCase{0.6f, 1.0f, 0.12f},
                                           SpeedCase{2.0f, 1.0f, 0.4f}, SpeedCase{0.0f, 1.0f, 0.0f},
                                           SpeedCase{1.0f, 0.0f, 0.0f}));

// One comparison of the "speed" parameter with a threshold, and whether it lets "Idle" go to
// "Walk" within one frame.
struct ConditionCase {
    Compare compare;
    float threshold;
    bool set;  // whether the parameter is set at all (unset reads 0)
    float value;
    bool moves;
};

class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, ConditionDecidesTheTransition) {
    const ConditionCase& c = GetParam();
    auto table = std::make_shared<Controller>("Walker");
    // Both states have an empty pose, so only the state change is under test and the leaf is never
    // moved.
    table->AddState({"Idle", 1.0f, true, {}})
        .AddState({"Walk", 1.0f, true, {}})
        .AddTransition({.from = "Idle", .to = "Walk", .conditions = {{"speed", c.compare, c.threshold}}});
    Animator* animator = Make(table);
    if (c.set) animator->SetFloat("speed", c.value);
    Step();
    EXPECT_EQ(animator->IsInState("Walk"), c.moves);
}

// The edge cases matter most: Greater is strict, so 0.1 against 0.1 stays put. An unset parameter
// takes part as 0, which passes Less 0.1 but fails NotEqual 0.
INSTANTIATE_TEST_SUITE_P(Compares, AnimatorConditionTest,
                         ::testing::Values(ConditionCase{Compare::Greater, 0.1f, true, 0.5f, true},
                                           ConditionCase{Compare::Greater, 0.1f, true, 0.1f, false},
                                           ConditionCase{Compare::Less, 0.1f, true, 0.05f, true},
                                           ConditionCase{Compare::Less, 0.1f, false, 0.0f, true},
                                           ConditionCase{Compare::Equals, 2.0f, true, 2.0f, true},
                                           ConditionCase{Compare::Equals, 2.0f, true, 3.0f, false},
                                           ConditionCase{Compare::NotEqual, 0.0f, false, 0.0f, false},
                                           ConditionCase{Compare::NotEqual, 0.0f, true, -1.0f, true}));

// A walker as the passengers use it: "speed" decides between standing and walking, and a transition
// from any state must not restart the state it already is in every frame.
TEST_F(AnimatorTest, AnyStateTransitionLeavesItsOwnTargetRunning) {
    // The first transition names no `from` state, so it applies in any state. Its condition also
    // holds while "Walk" is already running, which is the case this test is about.
    auto table = std::make_shared<Controller>("Walker");
    table->AddState({"Idle", 1.0f, true, {}})
        .AddState({"Walk", 1.0f, true, {}})
        .AddTransition({.to = "Walk", .conditions = {{"speed", Compare::Greater, 0.1f}}})
        .AddTransition({.from = "Walk", .to = "Idle", .conditions = {{"speed", Compare::Less, 0.1f}}});
    Animator* walker = Make(table);
    walker->SetFloat("speed", 0.75f);
    EXPECT_EQ(walker->GetFloat("speed"), 0.75f);
    Step(10);
    EXPECT_TRUE(walker->IsInState("Walk"));
    // Ten frames of 0.02 s in a 1 s state give 0.2, so the frame that enters "Walk" counts as
    // well. Entering the state anew each frame would keep this near zero.
    EXPECT_NEAR(walker->normalizedTime(), 0.2f, 1e-4f);
    // At 0 the any-state condition (above 0.1) fails and the one from "Walk" (below 0.1) holds, so
    // one frame is enough to get back to "Idle".
    walker->SetFloat("speed", 0.0f);
    Step();
    EXPECT_TRUE(walker->IsInState("Idle"));
}

// Conditions compare against float thresholds whatever the parameter's type: true counts as 1 and
// an int as its value.
TEST_F(AnimatorTest, BoolAndIntParametersDriveConditionsToo) {
    auto table = std::make_shared<Controller>("Gate");
    table->AddState({"Shut", 1.0f, false, {}})
        .AddState({"Open", 1.0f, false, {}})
        .AddTransition({.from = "Shut",
                        .to = "Open",
                        .conditions = {{"open", Compare::Equals, 1.0f}, {"cars", Compare::Greater, 3.0f}}});
    Animator* gate = Make(table);
    gate->SetBool("open", true);
    // Three is not greater than 3, so only the "open" condition holds and the gate must stay shut.
    gate->SetInt("cars", 3);
    Step();
    EXPECT_TRUE(gate->IsInState("Shut")) << "every condition must hold";
    gate->SetInt("cars", 4);
    Step();
    EXPECT_TRUE(gate->IsInState("Open"));
    EXPECT_TRUE(gate->GetBool("open"));
    EXPECT_EQ(gate->GetInt("cars"), 4);
}

TEST_F(AnimatorTest, AtEndTransitionWaitsForTheStateToPlayThrough) {
    auto table = std::make_shared<Controller>("Closing");
    // At 0.02 s a frame this state lasts five frames. Four frames reach 0.8 and must not leave it;
    // eight are well past the end, so the checks do not depend on which frame exactly makes the
    // move.
    table->AddState({"Closing", 0.1f, false, Slide(1.0f)})
        .AddState({"Closed", 0.0f, false, {}})
        .AddTransition({.from = "Closing", .to = "Closed", .at_end = true});
    Animator* doors = Make(table);
    Step(4);
    EXPECT_TRUE(doors->IsInState("Closing"));
    Step(4);
    EXPECT_TRUE(doors->IsInState("Closed"));
    // "Closed" has no pose of its own, so the leaf keeps what "Closing" applied last. A value of 1
    // shows that the end pose was applied before the state was left, not just the one at 0.8.
    EXPECT_NEAR(LeafX(), 1.0f, 1e-4f) << "the closing pose ended where it ends";
}

TEST_F(AnimatorTest, UnknownTriggerWarnsOncePerNameAndChangesNothing) {
    Animator* doors = Make(DoorTable());
    doors->SetTrigger("Up");
    doors->SetTrigger("Up");
    doors->ResetTrigger("Up");
    doors->SetTrigger("Down");
    Step();
    EXPECT_TRUE(doors->IsInState("Closed"));
    // Two sets and one reset of the same unknown name add up to a single warning.
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Up'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Down'"), 1);
    // Counts over both names: one line for "Up" and one for "Down", each naming the object that
    // Make created.
    EXPECT_EQ(log.Count(LogLevel::Warning, "doors"), 2) << "the warning names the object";
}

// With a null controller there is no current state and the clock stays at 0 over the frames. No
// trigger name is known either, so setting one gives the same warning as an unknown name.
TEST_F(AnimatorTest, WithoutATableItDoesNothing) {
    Animator* bare = Make(nullptr);
    bare->SetTrigger("Right");
    Step(3);
    EXPECT_EQ(bare->currentStateName(), "");
    EXPECT_EQ(bare->normalizedTime(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Right'"), 1);
}

TEST_F(AnimatorTest, TableRefusesDuplicateStatesAndTransitionsToUnknownOnes) {
    auto table = DoorTable();
    table->AddState({"Closed", 5.0f, true, {}});
    // The first of these has an unknown target and the second an unknown source; either end is
    // enough to drop a transition.
    table->AddTransition({.from = "Closed", .to = "Opne", .trigger = "Up"});
    table->AddTransition({.from = "Shut", .to = "Closed", .trigger = "Up"});
    EXPECT_EQ(table->states().size(), 3u);
    // The refused duplicate had length 5, so 0 proves that the original entry was not overwritten.
    EXPECT_EQ(table->states()[0].length, 0.0f) << "the first state of the name stays";
    EXPECT_EQ(table->FindTrigger("Up"), -1) << "dropped transitions add no trigger";
    // One warning for each refused call: the duplicate state and the two transitions.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Door"), 3);
}

}  // namespace
