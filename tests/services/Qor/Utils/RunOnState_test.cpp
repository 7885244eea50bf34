/*
 * Checks when a component calls its RunMethod for each run type, by counting the calls in a small
 * subclass. Each test makes a probe with its run type already set, moves the world on by frames or
 * seconds, and compares the running total. A frame lasts 0.02 seconds here, which is what the
 * times in the periodic tests rest on.
 */
#include "services/Qor/Utils/RunOnState.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "support/WorldFixture.h"

namespace Qor::Utils {
namespace {

class Probe : public RunOnState {
public:
    void RunMethod() override { ++runs; }
    int runs = 0;
};

class RunOnStateTest : public WorldTest {
protected:
    // Fields are set before Awake, as a scene builder sets them.
    Probe* Make(RunType run, float frequency = 1.0f) {
        platform::World::ConstructionScope scope(world);
        auto* probe = platform::GameObject::Create("probe")->AddComponent<Probe>();
        probe->Run = run;
        probe->RunFrequency = frequency;
        return probe;
    }
};

TEST_F(RunOnStateTest, EachRunTypeRunsAtItsMoment) {
    // The numbers are running totals, not calls per step. OnFrame goes 0 at creation, 1 after one
    // frame, 3 after three, still 3 after switching off and on, then 4. Periodically stays at 1
    // because four frames last only 0.08 s, far less than its one-second wait.
    struct Case {
        RunType run;
        int created, first_frame, three_frames, reactivated, frame_after;
    };
    for (const Case c : {
             Case{RunType::None, 0, 0, 0, 0, 0},
             Case{RunType::OnCreate, 1, 1, 1, 1, 1},
             Case{RunType::OnActivate, 1, 1, 1, 2, 2},
             Case{RunType::OnFirstFrame, 0, 1, 1, 1, 1},
             Case{RunType::OnFrame, 0, 1, 3, 3, 4},
             Case{RunType::OnPhysicsStep, 0, 1, 3, 3, 4},
             Case{RunType::Periodically, 0, 1, 1, 1, 1},
         }) {
        SCOPED_TRACE(static_cast<int>(c.run));
        Probe* probe = Make(c.run);
        EXPECT_EQ(probe->runs, c.created);
        Step(1);
        EXPECT_EQ(probe->runs, c.first_frame);
        Step(2);
        EXPECT_EQ(probe->runs, c.three_frames);
        // No frame passes between off and on, so only a run tied to activation can add to the
        // count here.
        probe->gameObject()->SetActive(false);
        probe->gameObject()->SetActive(true);
        EXPECT_EQ(probe->runs, c.reactivated);
        Step(1);
        EXPECT_EQ(probe->runs, c.frame_after);
        world.DestroyImmediate(probe->gameObject());
    }
}

TEST_F(RunOnStateTest, PeriodicallyRunsBeforeTheFirstFrameThenEveryRunFrequencySeconds) {
    // The runs fall at about 0.02, 1.02, 2.02 and 3.02 s, which gives 2 by 1.5 s and 4 by 3.5 s.
    Probe* probe = Make(RunType::Periodically, 1.0f);
    Step(1);
    EXPECT_EQ(probe->runs, 1);
    StepSeconds(0.48);  // 0.5 s in
    EXPECT_EQ(probe->runs, 1);
    StepSeconds(1.0);  // 1.5 s
    EXPECT_EQ(probe->runs, 2);
    StepSeconds(2.0);  // 3.5 s
    EXPECT_EQ(probe->runs, 4);
}

TEST_F(RunOnStateTest, ANewRunFrequencyTakesEffectFromTheNextWait) {
    Probe* probe = Make(RunType::Periodically, 1.0f);
    Step(1);
    probe->RunFrequency = 0.2f;
    StepSeconds(0.48);  // 0.5 s in: the one-second wait already begun still holds
    EXPECT_EQ(probe->runs, 1);
    StepSeconds(0.6);  // 1.1 s: ran at 1.02
    EXPECT_EQ(probe->runs, 2);
    StepSeconds(0.4);  // 1.5 s: and at 1.22 and 1.42
    EXPECT_EQ(probe->runs, 4);
}

}  // namespace
}  // namespace Qor::Utils
