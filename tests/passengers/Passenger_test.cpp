// The walker: its path, the queue signal, turning back and the time-to-enter test.
#include "passengers/Passenger.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "passengers/BodyModel.h"
#include "platform/core/GameObject.h"
#include "support/WorldFixture.h"

using namespace platform;
using passengers_test::BodyAnimation;
using passengers_test::BodyModel;

namespace {

// Checks a single walker by itself, with no train, spot or station. The fixture dresses it at this
// start and counts how often it reports having entered; a test then sets waypoints, calls Go and
// steps frames. Progress is read from the body's position, the target marker it walks towards and
// the animator's "speed" value. Going tells whether it is walking and Reached whether it got in,
// so a walker that turned back ends with both false.
constexpr Vector3 kStart{2.0f, 0.0f, 1.0f};
// Far enough that no test walk reaches it.
const std::vector<Vector3> kLongWalk{{2.0f, 0.0f, 100.0f}, {2.0f, 0.0f, 102.0f}};

// GoogleTest builds a new fixture for each test, so both counters start from zero.
class PassengerTest : public WorldTest {
protected:
    // The object is placed before Init, so the body stands at kStart, which is also where the
    // tests expect it to return. Init has therefore run once before any test body begins.
    PassengerTest() {
        GameObject* object = GameObject::Create("passenger");
        object->transform()->SetPosition(kStart);
        man = object->AddComponent<Passenger>();
        man->target = GameObject::Create("target")->transform();
        man->Init(*BodyModel(), BodyAnimation());
        man->OnFinished += [this](Passenger&) { ++finished; };
    }

    // Kept out of the constructor because one test needs the queue time to pass while nobody
    // listens. The sender is compared by address, so it must be this very passenger.
    void CountQueueEvents() {
        man->QueueEvent += [this](Passenger& sender) {
            EXPECT_EQ(&sender, man);
            ++queued;
        };
    }
    // Looks before each frame and once more after the last, so success in the final frame still
    // counts. The condition is evaluated again for the result and must not change anything.
    bool StepUntil(const std::function<bool()>& done, int max_frames = 3000) {
        for (int i = 0; i < max_frames && !done(); ++i) Step();
        return done();
    }
    // Needs a living body, so it can't be used once Clear has taken effect.
    Vector3 Body() const { return man->passanger->position(); }
    // Reads the animator's "speed" parameter, which follows the walk. The animator's own speed
    // field is a different value, which Init sets to 0.6.
    float AnimSpeed() const {
        return man->passanger->gameObject()->GetComponent<Animator>()->GetFloat("speed");
    }

    Passenger* man;
    int queued = 0;
    int finished = 0;
};

TEST_F(PassengerTest, InitStandsAFreshBodyOnThePassenger) {
    const Quaternion before = man->transform()->rotation();
    // This is the second Init, after the fixture's, so there is an earlier body to replace.
    man->Init(*BodyModel(), BodyAnimation());
    Step();

    ASSERT_EQ(man->transform()->childCount(), 1)
        << "the earlier body is removed, not kept beside the new one";
    Transform* body = man->transform()->GetChild(0);
    EXPECT_EQ(man->passanger.get(), body);
    // The template sits at (3, 1, 0) with scale 2, so zero and one here can only come from Init
    // resetting the clone.
    EXPECT_EQ(body->localPosition(), vec3::zero);
    EXPECT_EQ(body->localScale(), vec3::one);
    const Animator* anim = body->gameObject()->GetComponent<Animator>();
    EXPECT_EQ(anim->controller(), BodyAnimation());
    EXPECT_FLOAT_EQ(anim->speed, 0.6f);
    // A new heading, turned about the vertical only.
    EXPECT_GT(Math::Angle(before, man->transform()->rotation()), 0.0f);
    // The passenger's up vector still matches the world's, so the random-looking turn has not
    // tilted it.
    EXPECT_NEAR(glm::dot(man->transform()->up(), vec3::up), 1.0f, 1e-5f);
    EXPECT_FALSE(man->Going());
    EXPECT_FALSE(man->Reached());
}

TEST_F(PassengerTest, WalksToTheFirstPointRaisedThenOntoTheLastAndEnters) {
    const Vector3 first{2.0f, 0.0f, 4.0f};
    const Vector3 last{2.0f, 0.0f, 6.0f};
    man->waypoints = {first, last};
    man->Go();
    EXPECT_TRUE(man->Going());
    // Only the first point is raised, by 0.5: the marker stands at (2, 0.5, 4), while the last
    // point is used as given.
    EXPECT_EQ(man->target->position(), first + Vector3(0.0f, 0.5f, 0.0f));

    // The marker jumping to the last point is the sign that the first was reached, which happens
    // within 0.5 of it rather than exactly on it.
    ASSERT_TRUE(StepUntil([&] { return man->target->position() == last; }));
    EXPECT_LE(Math::Distance(Body(), first + Vector3(0.0f, 0.5f, 0.0f)), 0.5f);
    EXPECT_TRUE(man->Going());
    EXPECT_EQ(finished, 0);

    ASSERT_TRUE(StepUntil([&] { return man->Reached(); }));
    EXPECT_FALSE(man->Going());
    EXPECT_EQ(finished, 1);
    EXPECT_LE(Math::Distance(Body(), last), 0.5f);
    EXPECT_EQ(AnimSpeed(), 0.0f);
    Step(20);
    EXPECT_EQ(finished, 1) << "an entered passenger stands still";
}

// One walk: with the given queue time, how many times the event must have been raised after that
// many frames.
struct QueueCase {
    const char* name;
    float queue_time;
    int frames;  // of 0.02 s
    int expected;
};

void PrintTo(const QueueCase& c, std::ostream* os) {
    *os << c.name;
}

class PassengerQueueTest : public PassengerTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(PassengerQueueTest, RaisesTheQueueEventOncePerWalkAtItsTime) {
    const QueueCase& c = GetParam();
    CountQueueEvents();
    man->queue_time = c.queue_time;
    // The first point is 99 units off, so the walk can't end before the frames run out.
    man->waypoints = kLongWalk;
    man->Go();
    Step(c.frames);
    EXPECT_EQ(queued, c.expected);
}

// 45 frames are 0.9 s and 55 are 1.1 s, so a time of 1 s is tested with five frames to spare on
// either side and rounding in the summed time can't tip the result. The last case walks 4 s,
// twenty times its queue time.
INSTANTIATE_TEST_SUITE_P(Times, PassengerQueueTest,
                         ::testing::Values(QueueCase{"ZeroInTheFirstFrame", 0.0f, 1, 1},
                                           QueueCase{"NotBeforeItsTime", 1.0f, 45, 0},
                                           QueueCase{"OnceItsTimeIsWalked", 1.0f, 55, 1},
                                           QueueCase{"OnlyOnceInAWalk", 0.2f, 200, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PassengerTest, QueueEventWaitsForAListenerAndStartsAgainWithTheNextWalk) {
    man->queue_time = 0.1f;
    man->waypoints = kLongWalk;
    man->Go();
    // 0.4 s, well past the queue time of 0.1 s, with no listener. The signal must not count as
    // given, or a late listener would miss it and the queue would stall.
    Step(20);
    CountQueueEvents();
    Step();
    EXPECT_EQ(queued, 1) << "the walking time passed unheard; the first listener still hears it";

    // A new Go resets both the walked time and the once-only mark; 10 frames, 0.2 s, are enough to
    // raise the event again.
    man->Go();
    Step(10);
    EXPECT_EQ(queued, 2);
}

TEST_F(PassengerTest, TurnedBackItWalksToItsStartAndNeverEnters) {
    CountQueueEvents();
    man->queue_time = 1.2f;
    man->waypoints = kLongWalk;
    man->Go();
    // 1.0 s of the 1.2 s queue time is walked ahead, so the event has to come on the way back.
    Step(50);
    ASSERT_EQ(queued, 0);

    man->GoBack();
    EXPECT_EQ(man->target->position(), kStart);
    // Going ends here as it does on entering; the checks below tell the two apart by finished and
    // Reached staying unset.
    ASSERT_TRUE(StepUntil([&] { return !man->Going(); }));
    EXPECT_LE(Math::Distance(Body(), kStart), 0.5f);
    EXPECT_EQ(queued, 1) << "the walking time counts on the way back too";
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(man->Reached());
    EXPECT_EQ(AnimSpeed(), 0.0f);

    Step(20);
    EXPECT_LE(Math::Distance(Body(), kStart), 0.5f) << "it waits at its start";
}

TEST_F(PassengerTest, GoingDrivesTheWalkAnimationAtHalfTheWalkingSpeed) {
    struct Case {
        float speed;
        bool going;
        float expected;
    };
    for (const Case& c : {Case{1.0f, true, 0.5f}, Case{3.0f, true, 1.5f}, Case{3.0f, false, 0.0f}}) {
        SCOPED_TRACE(c.speed);
        man->speed = c.speed;
        man->SetGoing(c.going);
        EXPECT_EQ(man->Going(), c.going);
        // No frame is stepped, so SetGoing itself must write the value: 3.0 gives 1.5 while going
        // and 0 when stopped.
        EXPECT_FLOAT_EQ(AnimSpeed(), c.expected);
    }
}

TEST_F(PassengerTest, HasTimeToEnterWhenNearerThanTheLastStepOfThePath) {
    // The last step of the path is 2 long.
    man->waypoints = {{10.0f, 0.0f, 0.0f}, {12.0f, 0.0f, 0.0f}};
    struct Case {
        Vector3 body;
        bool expected;
    };
    // The distances to the last point are 0, 1, 2 and 5 against a step of 2. The third case is the
    // limit: exactly 2 is already too far.
    for (const Case& c : {Case{{12.0f, 0.0f, 0.0f}, true}, Case{{12.0f, 1.0f, 0.0f}, true},
                          Case{{14.0f, 0.0f, 0.0f}, false}, Case{{12.0f, 0.0f, 5.0f}, false}}) {
        SCOPED_TRACE(testing::Message() << c.body.x << "," << c.body.y << "," << c.body.z);
        man->passanger->SetPosition(c.body);
        EXPECT_EQ(man->HaveTimeToEnter(), c.expected);
    }
}

TEST_F(PassengerTest, WithoutAPathItReportsAnErrorAndStaysPut) {
    man->Go();
    Step(10);
    EXPECT_FALSE(man->Going());
    EXPECT_EQ(Body(), kStart);

    // A single point has no last step to measure against, so the answer is no, along with an
    // error.
    man->waypoints = {{10.0f, 0.0f, 0.0f}};
    EXPECT_FALSE(man->HaveTimeToEnter());
    // One for Go without points and one for the check with a single point; the ten frames between
    // them add none.
    EXPECT_EQ(log.Count(LogLevel::Error, "passenger"), 2);
}

TEST_F(PassengerTest, ClearRemovesTheBodyAtTheEndOfTheFrameAndStopsTheWalk) {
    man->waypoints = kLongWalk;
    man->Go();
    Step();
    man->Clear();
    EXPECT_FALSE(man->Going());
    // The walk stops at once, but the body lives until this frame ends; after that the reference
    // to it reads as empty.
    Step();
    EXPECT_EQ(man->transform()->childCount(), 0);
    EXPECT_FALSE(man->passanger);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a cleared walker takes no further steps";
}

}  // namespace
