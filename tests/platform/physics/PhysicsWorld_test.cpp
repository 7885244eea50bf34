// PhysicsWorld: trigger enter/exit in the physics step, and the colliders' life in the world.
#include "platform/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {

// Where the recorders write: the running test's own list, or null between tests, when events are
// dropped.
std::vector<std::string>* g_events = nullptr;

// Writes "<object>.Enter(<other object>)" / "<object>.Exit(<other object>)".
class TriggerRecorder : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Record("Enter", other); }
    void OnTriggerExit(Collider& other) override { Record("Exit", other); }

private:
    void Record(const char* what, Collider& other) {
        if (g_events)
            g_events->push_back(gameObject()->name + "." + what + "(" + other.gameObject()->name + ")");
    }
};

// Fails on each enter, to show what one bad hook does to the others.
class Thrower : public Component {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

class TriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        g_events = &events;
    }
    void TearDown() override {
        // Cleared before the base class tears down, so exits raised while the objects go are not
        // recorded.
        g_events = nullptr;
        PhysicsTest::TearDown();
    }
    // Hands over the events and leaves the list empty, so each check sees just what happened since
    // the last one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // A station stop volume at the origin.
    BoxCollider* Station() {
        // Box takes full sizes, so the faces lie 2 m from the centre.
        BoxCollider* trigger = Box("Station", vec3::zero, {4.0f, 4.0f, 4.0f});
        trigger->isTrigger = true;
        trigger->gameObject()->AddComponent<TriggerRecorder>();
        return trigger;
    }
    // A one-car train 20 m down the line.
    BoxCollider* Train(bool with_rigidbody = true) {
        // The near face is at 19 m, 17 m clear of the station's face at 2 m. Without the rigidbody
        // the car is a static collider, and two static colliders make no events.
        BoxCollider* car = Box("Train", {20.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
        if (with_rigidbody) car->gameObject()->AddComponent<Rigidbody>();
        car->gameObject()->AddComponent<TriggerRecorder>();
        return car;
    }

    std::vector<std::string> events;
    using Events = std::vector<std::string>;
};

TEST_F(TriggerTest, EnterOnceThenExitOnceWhenMovedApart) {
    Station();
    BoxCollider* train = Train();
    Step();
    EXPECT_TRUE(Take().empty());

    // The car now spans 0 to 2 m along x, inside the station's -2 to 2.
    train->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    Step();
    // The order is part of the check: the trigger's object hears first, then the other one.
    EXPECT_EQ(Take(), (Events{"Station.Enter(Train)", "Train.Enter(Station)"}));
    // Still inside, so three more steps must not report the enter again.
    train->transform()->SetPosition({-1.0f, 0.0f, 0.0f});
    Step(3);
    EXPECT_TRUE(Take().empty());

    train->transform()->SetPosition({-20.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(Take(), (Events{"Station.Exit(Train)", "Train.Exit(Station)"}));
    Step(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, TouchingFacesOverlapAndAGapDoesNot) {
    Station();
    BoxCollider* train = Train();
    // The half sizes add up to 2 + 1 = 3 m, so the faces are 5 cm apart here and overlap by 5 cm
    // at 2.95.
    train->transform()->SetPosition({3.05f, 0.0f, 0.0f});  // 5 cm short of the volume
    Step();
    EXPECT_TRUE(Take().empty());
    train->transform()->SetPosition({2.95f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(Take().size(), 2u);
}

btVector3 Bt(const Vector3& v) {
    return {v.x, v.y, v.z};
}

// Bullet's own answer for two boxes: do they touch or overlap?
bool BulletSaysTheyMeet(const btVector3& half_a, const btTransform& pose_a, const btVector3& half_b,
                        const btTransform& pose_b) {
    // A throwaway Bullet world for each question. The dispatcher uses the configuration and the
    // world uses all three, so they are declared in this order and destroyed in reverse.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld bullet(&dispatcher, &broadphase, &configuration);
    // Bullet wants half sizes here, unlike Box, which takes full ones.
    btBoxShape shape_a(half_a), shape_b(half_b);
    btCollisionObject a, b;
    a.setCollisionShape(&shape_a);
    a.setWorldTransform(pose_a);
    b.setCollisionShape(&shape_b);
    b.setWorldTransform(pose_b);
    struct Meeting : btCollisionWorld::ContactResultCallback {
        bool met = false;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet can also report points that are still slightly apart, with a positive
            // distance. Only zero or less counts as meeting; one such point is enough.
            met = met || point.getDistance() <= 0;
            return 0;
        }
    } meeting;
    // Tests just this pair, so neither object has to be added to the world.
    bullet.contactPairTest(&a, &b, meeting);
    return meeting.met;
}

// Box pairs are mostly judged by their projections instead of Bullet's narrow phase; the answer must
// stay Bullet's everywhere, also a hair from a face, along an edge and at a rounded corner.
TEST_F(TriggerTest, BoxPairsMeetWhereBulletsNarrowPhaseSaysTheyDo) {
    Station();  // 4 m cube at the origin
    // Three different edges, so a mix-up of axes would change the answer.
    const Vector3 size{2.0f, 1.0f, 3.0f};
    BoxCollider* car = Box("Car", {20.0f, 0.0f, 0.0f}, size);
    car->gameObject()->AddComponent<Rigidbody>();
    int meetings = 0;
    // The headings lead out through a face, an edge and a corner of the station; each is
    // normalised below, so d is the distance between the centres in metres.
    for (const Vector3 heading : {Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(1, 1, 1)})
        for (const Vector3 euler :
             {Vector3(0, 0, 0), Vector3(0, 30, 0), Vector3(0, 45, 0), Vector3(20, 45, 10)}) {
            // Back out of reach before each run, with the exit thrown away. If the car were left
            // overlapping, no new enter would come and inside would wrongly stay false.
            car->transform()->SetPosition({20.0f, 0.0f, 0.0f});
            Step();
            Take();
            bool inside = false;
            // From 6 m the boxes start apart at any angle: their half diagonals, about 3.46 and
            // 1.87 m, add up to 5.33. Each run then tries some 290 positions.
            for (float d = 6.0f; d > 2.0f; d -= 0.0137f) {
                car->transform()->SetPositionAndRotation(Math::Normalized(heading) * d, Math::Euler(euler));
                Step();
                // Events come only on a change, so inside keeps its value through the steps
                // without one.
                for (const std::string& event : Take())
                    if (event.starts_with("Station.")) inside = event == "Station.Enter(Car)";
                const Transform& t = *car->transform();
                // The pose is read back from the transform, so Bullet judges the rotation the
                // collider really has and not a second conversion of the angles.
                const Quaternion q = t.rotation();
                const btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), Bt(t.position()));
                const bool met =
                    BulletSaysTheyMeet({2, 2, 2}, btTransform::getIdentity(), Bt(size * 0.5f), pose);
                // Adds 1 for each position where the boxes meet.
                meetings += met;
                ASSERT_EQ(inside, met) << "heading " << heading.x << heading.y << heading.z << ", turned "
                                       << euler.y << ", " << d << " m out";
            }
        }
    // Without this the test would also pass if both sides said "apart" everywhere.
    EXPECT_GT(meetings, 0);
}

TEST_F(TriggerTest, NoEventsWithoutARigidbody) {
    Station();
    BoxCollider* car = Train(false);
    car->transform()->SetPosition(vec3::zero);
    Step(3);
    EXPECT_TRUE(Take().empty());
    // The pair is not even tracked, so it is not merely the events that are held back.
    EXPECT_EQ(world.Service<PhysicsWorld>().triggerPairCount(), 0u);

    // Two static triggers do not report each other either.
    car->isTrigger = true;
    Step(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, ExitWhenTheTriggerIsDisabledAndEnterAgainWhenEnabled) {
    BoxCollider* station = Station();
    BoxCollider* train = Train();
    train->transform()->SetPosition(vec3::zero);
    Step();
    // Drops the enters, so that the next check sees only the exits.
    Take();

    station->SetEnabled(false);
    // Checked before any step: the exits are sent from within SetEnabled. The enters after
    // enabling need a step, since overlaps are found there.
    EXPECT_EQ(Take(), (Events{"Station.Exit(Train)", "Train.Exit(Station)"}));  // at once
    Step(2);
    EXPECT_TRUE(Take().empty());

    station->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Events{"Station.Enter(Train)", "Train.Enter(Station)"}));
}

TEST_F(TriggerTest, ExitWhenTheTriggerIsDestroyed) {
    BoxCollider* station = Station();
    BoxCollider* train = Train();
    train->transform()->SetPosition(vec3::zero);
    Step();
    Take();

    Destroy(station->gameObject());
    Step();
    Events got = Take();
    // Counted, not compared as a whole list, which leaves open whether the dying station's own
    // recorder still hears its exit.
    EXPECT_EQ(std::count(got.begin(), got.end(), "Train.Exit(Station)"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "Train.Enter(Station)"), 0);
    Step(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(world.Service<PhysicsWorld>().triggerPairCount(), 0u);
}

TEST_F(TriggerTest, ExitWhenTheTriggerComponentAloneIsDestroyed) {
    BoxCollider* station = Station();
    BoxCollider* train = Train();
    train->transform()->SetPosition(vec3::zero);
    Step();
    Take();
    // The station object and its recorder live on, so here both sides must hear the exit, and
    // before any step.
    DestroyImmediate(station);
    EXPECT_EQ(Take(), (Events{"Station.Exit(Train)", "Train.Exit(Station)"}));
}

TEST_F(TriggerTest, ExitWhenTheTrainIsDeactivatedOrDestroyed) {
    Station();
    BoxCollider* train = Train();
    train->transform()->SetPosition(vec3::zero);
    Step();
    Take();

    train->gameObject()->SetActive(false);
    // Deactivating the object ends the pair at once, just as disabling the collider does.
    EXPECT_EQ(Take(), (Events{"Station.Exit(Train)", "Train.Exit(Station)"}));
    train->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Events{"Station.Enter(Train)", "Train.Enter(Station)"}));

    DestroyImmediate(train->gameObject());
    Events got = Take();
    // Only the station's side is checked; whether the train hears anything while it is being
    // destroyed is left open.
    EXPECT_EQ(std::count(got.begin(), got.end(), "Station.Exit(Train)"), 1);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, RigidbodyOnTheParentHearsAboutChildColliders) {
    BoxCollider* station = Station();
    GameObject* train = GameObject::Create("Train");
    train->AddComponent<Rigidbody>();
    train->AddComponent<TriggerRecorder>();
    train->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    BoxCollider* car = Box("Car1", vec3::zero, {2.0f, 2.0f, 2.0f}, train->transform());
    // Puts the car exactly on its parent, so that moving the train alone carries the collider into
    // the station.
    car->transform()->SetLocalPosition(vec3::zero);
    car->gameObject()->AddComponent<TriggerRecorder>();
    // The body is found on the parent, although the car has none of its own.
    EXPECT_EQ(car->attachedRigidbody(), train->GetComponent<Rigidbody>());
    EXPECT_EQ(station->attachedRigidbody(), nullptr);

    train->transform()->SetPosition(vec3::zero);
    Step();
    // The station is told of the collider that entered, Car1, and not of the body. On the other
    // side the car's object hears first, then the parent that holds the rigidbody.
    EXPECT_EQ(Take(), (Events{"Station.Enter(Car1)", "Car1.Enter(Station)", "Train.Enter(Station)"}));
}

TEST_F(TriggerTest, TriggerOnARigidbodyMeetsStaticColliders) {
    // The train's own sensor volume running into a static marker.
    BoxCollider* marker = Box("Marker", vec3::zero);
    marker->gameObject()->AddComponent<TriggerRecorder>();
    BoxCollider* sensor = Train();
    // The roles are swapped: the moving body carries the trigger and the static marker is solid.
    // The trigger's object still hears first.
    sensor->isTrigger = true;
    sensor->transform()->SetPosition(vec3::zero);
    Step();
    EXPECT_EQ(Take(), (Events{"Train.Enter(Marker)", "Marker.Enter(Train)"}));
}

TEST_F(TriggerTest, ABodysOwnCollidersDoNotTriggerEachOther) {
    BoxCollider* body = Train();
    // A second collider on the same object overlaps the first but shares its rigidbody. A pair
    // between them would show up as "Train.Enter(Train)".
    BoxCollider* sensor = body->gameObject()->AddComponent<BoxCollider>();
    sensor->isTrigger = true;
    Step(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, MeshColliderOfABodyEntersABox) {
    Station();
    GameObject* plate = GameObject::Create("Plate");
    plate->AddComponent<Rigidbody>();
    plate->AddComponent<TriggerRecorder>();
    auto mesh = std::make_shared<Mesh>();
    // A flat square of 2 by 2 m, made of two triangles that share the diagonal from vertex 0 to
    // vertex 2.
    mesh->vertices = {{-1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 1.0f}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    plate->AddComponent<MeshCollider>()->sharedMesh = mesh;
    plate->transform()->SetPosition({0.0f, 10.0f, 0.0f});
    Step();
    EXPECT_TRUE(Take().empty());
    // The plate's edges reach 1 m out at a height of 1 m, so it lies wholly within the box and
    // cuts none of its faces. The volume must count as solid for this to be an enter.
    plate->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    Step();
    EXPECT_EQ(Take(), (Events{"Station.Enter(Plate)", "Plate.Enter(Station)"}));
}

TEST_F(TriggerTest, AThrowingHookIsLoggedAndTheOthersStillHear) {
    BoxCollider* station = Station();
    // Sits on the same object as the station's recorder, so both an object's own hooks and the
    // other side's are shown to survive the throw.
    station->gameObject()->AddComponent<Thrower>();
    BoxCollider* train = Train();
    train->transform()->SetPosition(vec3::zero);
    Step();
    EXPECT_EQ(Take(), (Events{"Station.Enter(Train)", "Train.Enter(Station)"}));
    EXPECT_EQ(log.Count(LogLevel::Error, "OnTriggerEnter"), 1);
    EXPECT_TRUE(log.Contains("boom"));
    Step();
    // The pair counts as entered in spite of the exception, so the next step does not call the
    // hook again and the total stays at one.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(TriggerTest, DisablingTheOtherSideFromAnEnterHookEndsThePairOnce) {
    class Closer : public Component {
    public:
        Collider* target = nullptr;
        void OnTriggerEnter(Collider&) override { target->SetEnabled(false); }
    };
    BoxCollider* station = Station();
    BoxCollider* train = Train();
    // The target is the station's own collider, so the pair ends while its enter is still being
    // handed out.
    station->gameObject()->AddComponent<Closer>()->target = station;
    train->transform()->SetPosition(vec3::zero);
    Step();
    // The station heard the enter, disabled itself: both sides hear the exit; the train's enter,
    // still owed when the pair ended, is not sent after its exit.
    Events got = Take();
    EXPECT_EQ(got.front(), "Station.Enter(Train)");
    EXPECT_EQ(std::count(got.begin(), got.end(), "Train.Exit(Station)"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "Station.Exit(Train)"), 1);
    // The pair must be gone from the world's list too, or a later step could report it again.
    EXPECT_EQ(world.Service<PhysicsWorld>().triggerPairCount(), 0u);
}

TEST_F(TriggerTest, DestroyingTheOtherObjectFromAnEnterHookIsSafe) {
    class Crusher : public Component {
    public:
        // Destroys the other object at once, while the step still has an enter to deliver to it.
        void OnTriggerEnter(Collider& other) override { DestroyImmediate(other.gameObject()); }
    };
    BoxCollider* station = Station();
    station->gameObject()->AddComponent<Crusher>();
    BoxCollider* train = Train();
    train->transform()->SetPosition(vec3::zero);
    Step();
    Events got = Take();
    // The station outlives the train and is still owed its exit.
    EXPECT_EQ(std::count(got.begin(), got.end(), "Station.Exit(Train)"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "Train.Enter(Station)"), 0);  // it was gone first
    EXPECT_EQ(world.Service<PhysicsWorld>().triggerPairCount(), 0u);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, AddingOrRemovingTheRigidbodyStartsOrEndsTheOverlap) {
    Station();
    BoxCollider* car = Train(false);
    car->transform()->SetPosition(vec3::zero);
    Step();
    EXPECT_TRUE(Take().empty());
    // The car has not moved; the body alone turns a pair of static colliders into one that is
    // reported.
    auto* body = car->gameObject()->AddComponent<Rigidbody>();
    Step();
    EXPECT_EQ(Take(), (Events{"Station.Enter(Train)", "Train.Enter(Station)"}));
    // Only the body goes and the collider stays where it is, so this exit does not come from a
    // collider leaving the world.
    DestroyImmediate(body);
    Step();
    EXPECT_EQ(Take(), (Events{"Station.Exit(Train)", "Train.Exit(Station)"}));
}

TEST_F(TriggerTest, NoStepsNoTriggerEvents) {
    Station();
    BoxCollider* train = Train();
    train->transform()->SetPosition(vec3::zero);
    // At time scale 0 the frames go by without a physics step, so the overlap is not noticed yet.
    Time::SetTimeScale(0.0f);
    Step(3);
    EXPECT_TRUE(Take().empty());
    Time::SetTimeScale(1.0f);
    Step();
    // The overlap was there all along and is reported by the first real step, one enter for each
    // side.
    EXPECT_EQ(Take().size(), 2u);
}

TEST_F(TriggerTest, CollidersLeaveTheWorldWithTheirObjects) {
    Box("A", vec3::zero);
    BoxCollider* b = Box("B", vec3::zero);
    PhysicsWorld& physics = world.Service<PhysicsWorld>();
    // Colliders are counted as soon as they are made, without a step, a rigidbody or a trigger.
    EXPECT_EQ(physics.colliderCount(), 2u);
    b->gameObject()->SetActive(false);
    // An inactive object's collider leaves the count at once, though the object still exists.
    EXPECT_EQ(physics.colliderCount(), 1u);
    world.ClearScene();
    EXPECT_EQ(physics.colliderCount(), 0u);
}

}  // namespace
