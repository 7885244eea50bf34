// Timed routines, routines and delayed calls started by name, and their clocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/NamedOperations.h"
#include "platform/core/Time.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Runs routines and delayed calls on a headless world, one fixed frame at a time, and judges them
// by a single list of strings. Runner holds the coroutines under test; they append to `steps`
// between their waits, so the list's length and order show how far each one got. The fixture puts
// one Runner in its world, and a test starts a routine, steps frames and compares the list. With
// frames of 0.02 s, a wait of 0.1 s is due on the fifth step.
class Runner : public Component {
public:
    std::vector<std::string> steps;
    bool flag = false;

    Routine Seconds(float s) {
        steps.push_back("begin");
        co_await WaitForSeconds(s);
        // Hundredths of a second, rounded: adding 0.5 before the cast keeps a clock at 0.0999999
        // from being written as 9 instead of 10.
        steps.push_back("end@" + std::to_string(static_cast<int>(Time::time() * 100 + 0.5)));
    }
    Routine Frames() {
        steps.push_back("f0");
        co_await NextFrame();
        steps.push_back("f1");
        co_await NextFrame();
        steps.push_back("f2");
    }
    Routine UntilFlag() {
        // The lambda captures `this` and not the value, so a later change of `flag` is seen at the
        // next check.
        co_await WaitUntil([this] { return flag; });
        steps.push_back("flag");
    }
    Routine Child() {
        steps.push_back("child begin");
        co_await WaitForSeconds(0.1f);
        steps.push_back("child end");
    }
    Routine Parent() {
        steps.push_back("parent begin");
        // Awaiting runs the child up to its own first wait within the same call, and the parent
        // goes on only once the child has finished.
        co_await Child();
        steps.push_back("parent end");
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime(0.1f);
        steps.push_back("real");
    }
    Routine Immediate() {
        steps.push_back("ran");
        // The co_return is what makes this function a coroutine, as its body has no wait.
        co_return;
    }
    Routine EndFrame() {
        co_await EndOfFrame();
        steps.push_back("eof");
    }
    void Ping() { steps.push_back("ping@" + std::to_string(Time::frameCount())); }

    // The names that string-based starts and Invoke can find on a Runner. The table is built once
    // and shared by all Runners, which works because it holds member pointers and not bound
    // objects.
    const NamedOperations& Operations() const override {
        static const auto ops = NamedOperations()
                                    .AddCall("Ping", &Runner::Ping)
                                    .AddRoutine("Frames", &Runner::Frames)
                                    .AddRoutine("Seconds", &Runner::Seconds);
        return ops;
    }
};

class RoutineTest : public WorldTest {
protected:
    // Initialised after the WorldTest base is constructed, so the world exists by the time the
    // object is created.
    Runner* r = GameObject::Create("runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesInGameTime) {
    r->StartCoroutine(r->Seconds(0.1f));
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin"}));
    Step(4);  // 0.08 s
    EXPECT_EQ(r->steps.size(), 1u);
    // The fifth frame brings game time to 0.10 s, which is also the moment recorded as "end@10".
    Step(1);
    ASSERT_EQ(r->steps.size(), 2u);
    EXPECT_EQ(r->steps[1], "end@10");
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    r->StartCoroutine(r->Frames());
    EXPECT_EQ(r->steps.size(), 1u);
    Step();
    EXPECT_EQ(r->steps.size(), 2u);
    Step();
    EXPECT_EQ(r->steps.size(), 3u);
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
    r->StartCoroutine(r->UntilFlag());
    Step(3);
    EXPECT_TRUE(r->steps.empty());
    r->flag = true;
    Step();
    EXPECT_EQ(r->steps, (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeWaitsButNotRealtime) {
    r->StartCoroutine(r->Seconds(0.1f));
    r->StartCoroutine(r->Realtime());
    Time::SetTimeScale(0.0f);
    // Twenty frames are 0.4 s of real time, enough for the realtime wait, while game time has not
    // moved. The five frames after the scale is restored then supply the whole 0.1 s the other
    // routine still needs.
    Step(20);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin", "real"}));
    Time::SetTimeScale(1.0f);
    Step(5);
    EXPECT_EQ(r->steps.size(), 3u);
}

TEST_F(RoutineTest, AwaitedRoutineRunsInsideItsParent) {
    r->StartCoroutine(r->Parent());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent begin", "child begin"}));
    // Six frames, one more than the child's wait needs. The parent's last entry shows that it
    // resumes in the frame the child ends, or at the latest the one after.
    StepSeconds(0.12);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

TEST_F(RoutineTest, FinishedAtOnceGivesEmptyHandle) {
    // Immediate finishes inside StartCoroutine, so there is nothing left to stop: the handle tests
    // false and the scheduler counts no running routine.
    RoutineHandle h = r->StartCoroutine(r->Immediate());
    EXPECT_FALSE(h);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"ran"}));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    struct Starter : Component {
        Runner* runner = nullptr;
        bool done = false;
        void Update() override {
            // Update runs every frame; without `done` each frame would start another routine and
            // add to the list.
            if (!done) runner->StartCoroutine(runner->EndFrame());
            done = true;
        }
    };
    GameObject::Create("s")->AddComponent<Starter>()->runner = r;
    Step();  // Start + Update starts it, end of the same frame resumes it
    EXPECT_EQ(r->steps, (std::vector<std::string>{"eof"}));
}

// Routines resume after Update: one that Update started and that waits a frame must not be taken
// for due in that same frame's resume step.
TEST_F(RoutineTest, NextFrameStartedInUpdateResumesInTheFollowingFrame) {
    struct Starter : Component {
        Runner* runner = nullptr;
        bool done = false;
        void Update() override {
            if (!done) runner->StartCoroutine(runner->Frames());
            done = true;
        }
    };
    GameObject::Create("s")->AddComponent<Starter>()->runner = r;
    Step();
    EXPECT_EQ(r->steps, (std::vector<std::string>{"f0"}));
    Step();
    EXPECT_EQ(r->steps, (std::vector<std::string>{"f0", "f1"}));
}

// Runs each way of ending a routine in a world of its own, so a leftover from one case can't alter
// the running count of the next.
TEST_F(RoutineTest, StoppedOrDestroyedOrDeactivatedRoutinesNeverResume) {
    struct Case {
        const char* what;
        void (*end)(Runner*, RoutineHandle);
    };
    const Case cases[] = {
        {"StopCoroutine", [](Runner* x, RoutineHandle h) { x->StopCoroutine(h); }},
        {"StopAllCoroutines", [](Runner* x, RoutineHandle) { x->StopAllCoroutines(); }},
        {"deactivate", [](Runner* x, RoutineHandle) { x->gameObject()->SetActive(false); }},
        {"destroy component", [](Runner* x, RoutineHandle) { DestroyImmediate(x); }},
        {"destroy object", [](Runner* x, RoutineHandle) { DestroyImmediate(x->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        auto* runner = GameObject::Create("x")->AddComponent<Runner>();
        // Two of the cases destroy the runner. The Ref turns false then, whereas the raw pointer
        // would dangle, so `runner` is only read behind the check of `alive`.
        Ref<Runner> alive(runner);
        RoutineHandle h = runner->StartCoroutine(runner->Frames());
        c.end(runner, h);
        Loop::RunHeadless(w, 3);
        if (alive) {
            // The one entry is "f0", written when the routine started; a resumed routine would
            // have added "f1".
            EXPECT_EQ(runner->steps.size(), 1u);
            runner->gameObject()->SetActive(true);
            Loop::RunHeadless(w, 3);
            EXPECT_EQ(runner->steps.size(), 1u);  // reactivation does not revive it
        }
        EXPECT_EQ(w.routines().RunningCount(), 0u);
    }
}

TEST_F(RoutineTest, NamedRoutinesPassTheirArgument) {
    // std::any keeps the exact type it is given, so the argument is written as a float like the
    // parameter of Seconds.
    r->StartCoroutine("Seconds", std::any(0.2f));
    Step(9);
    EXPECT_EQ(r->steps.size(), 1u);
    Step(1);
    EXPECT_EQ(r->steps.size(), 2u);
    r->StartCoroutine("Frames");
    r->StopCoroutine("Frames");
    Step(3);
    // Starting by name also runs to the first wait at once, hence "f0"; stopping by the same name
    // keeps "f1" from following.
    EXPECT_EQ(r->steps.back(), "f0");
}

TEST_F(RoutineTest, UnknownNamesAreLoggedErrors) {
    EXPECT_FALSE(r->StartCoroutine("cr_Nothing"));
    r->Invoke("Nothing", 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error, "cr_Nothing"), 1);
    // The closing quote is part of the search text, so both messages match: the one for
    // "cr_Nothing" and the one for "Nothing".
    EXPECT_EQ(log.Count(LogLevel::Error, "Nothing\""), 2);
}

TEST_F(RoutineTest, InvokeWaitsGameTimeAndCanBeCancelled) {
    r->Invoke("Ping", 0.1f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    Step(4);
    EXPECT_TRUE(r->steps.empty());
    Step(1);
    EXPECT_EQ(r->steps.size(), 1u);
    EXPECT_FALSE(r->IsInvoking("Ping"));

    r->Invoke("Ping", 0.1f);
    r->CancelInvoke("Ping");
    // Twice the delay passes without a second entry, so the cancelled call is gone and not merely
    // late.
    StepSeconds(0.2);
    EXPECT_EQ(r->steps.size(), 1u);
}

TEST_F(RoutineTest, InvokeStandsStillWhilePaused) {
    r->Invoke("Ping", 0.1f);
    Time::SetTimeScale(0.0f);
    Step(50);
    EXPECT_TRUE(r->steps.empty());
    Time::SetTimeScale(1.0f);
    StepSeconds(0.1);
    EXPECT_EQ(r->steps.size(), 1u);
}

TEST_F(RoutineTest, InvokeRepeatingAndDestroyedOwner) {
    r->InvokeRepeating("Ping", 0.0f, 0.1f);
    // 0.35 s is not a whole number of frames, but 17 frames (0.34 s) and 18 (0.36 s) both lie
    // between the fourth call and the fifth.
    StepSeconds(0.35);
    EXPECT_EQ(r->steps.size(), 4u);  // 0, 0.1, 0.2, 0.3
    // From here `r` dangles, so its list can't be read any more; the repeat would have come due
    // about three times in the frames that follow.
    DestroyImmediate(r->gameObject());
    StepSeconds(0.3);  // no crash, no call on a freed owner
}

}  // namespace
