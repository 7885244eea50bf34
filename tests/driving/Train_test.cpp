// A car of a train and the head that drags the cars.
#include <gtest/gtest.h>

#include "driving/MainTrain.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "support/WorldFixture.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

namespace {

// The position is local to the parent; with a null parent it is a world position.
Transform* Child(const char* name, Transform* parent, Vector3 position = platform::vec3::zero) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    return object->transform();
}

// A head and two cars, each 20 units long, coupled 10 units behind the head.
class TrainTest : public WorldTest {
protected:
    // The couplings run both ways: next points towards the head and prev towards the rear. Both
    // need setting, since the head reaches the cars through prev and a car takes its place from
    // next.
    void SetUp() override {
        head = GameObject::Create("Head")->AddComponent<MainTrain>();
        head->backward = Child("Backward", head->transform(), {0.0f, 0.0f, -10.0f});
        head->look_transform = Child("Look", head->transform(), {0.0f, 0.0f, 2.0f});
        front = Car("Front");
        rear = Car("Rear");
        head->prev = front;
        front->next = head;
        front->prev = rear;
        rear->next = front;
    }
    Train* Car(const char* name) {
        Train* car = GameObject::Create(name)->AddComponent<Train>();
        car->backward = Child("Backward", car->transform(), {0.0f, 0.0f, -20.0f});
        car->look_transform = Child("Look", car->transform(), {0.0f, 0.0f, 2.0f});
        // Two doors on one side and one on the other, so a mix-up of the sides changes the counts.
        car->left_doors = {Child("L1", car->transform()), Child("L2", car->transform())};
        car->right_doors = {Child("R1", car->transform())};
        return car;
    }

    MainTrain* head = nullptr;
    Train* front = nullptr;
    Train* rear = nullptr;
};

// Passing true selects left_doors, the reverse of what the field's name suggests. Code asking for
// a side must keep to this.
TEST_F(TrainTest, DoorsOfTheRightSideAreTheLeftSet) {
    EXPECT_EQ(front->GetDoors(true), front->left_doors);
    EXPECT_EQ(front->GetDoors(false), front->right_doors);
}

// The order matters: the front car's doors come before the rear car's. The head has none of its
// own here, so the other side yields one door per car, 2 in all.
TEST_F(TrainTest, AllDoorsRunFromTheHeadEnd) {
    std::vector<platform::Ref<Transform>> expected = front->left_doors;
    expected.insert(expected.end(), rear->left_doors.begin(), rear->left_doors.end());
    EXPECT_EQ(head->GetAllDoors(true), expected);
    EXPECT_EQ(head->GetAllDoors(false).size(), 2u);
}

// The target is 50 units away, so a step of 10 takes the head a fifth of the way, to (6, 0, 8),
// facing the target.
TEST_F(TrainTest, HeadDrivesAtMostItsStepAndTheCarsHangBehind) {
    Transform* target = Child("Target", nullptr, {30.0f, 0.0f, 40.0f});
    head->Move(10.0f, *target);
    const Vector3 at = head->transform()->position();
    EXPECT_NEAR(platform::Math::Distance(at, {0.0f, 0.0f, 0.0f}), 10.0f, 1e-4f);
    EXPECT_NEAR(platform::Math::Angle(head->transform()->forward(), target->position() - at), 0.0f, 1e-2f);

    // Each car sits on the backward point of the one ahead and faces that one's look point. The
    // rear car's place thus depends on the front car's new pose, so the cars have to be moved from
    // the head end backwards.
    for (Train* car : {front, rear}) {
        EXPECT_NEAR(platform::Math::Distance(car->transform()->position(), car->next->backward->position()),
                    0.0f, 1e-4f);
        const Vector3 look = car->next->look_transform->position() - car->transform()->position();
        EXPECT_NEAR(platform::Math::Angle(car->transform()->forward(), look), 0.0f, 1e-2f);
    }

    // Reaching the target, the head stops on it.
    head->Move(1000.0f, *target);
    // About 40 units remain and the step allows 1000, so the head must stop on the target and not
    // run past it.
    EXPECT_EQ(head->transform()->position(), target->position());
}

class TrainCabin : public WorldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TrainCabin, IsPutAwayOnCreationAndGivesItsLookPoint) {
    const bool head_car = GetParam();
    GameObject* cabin = nullptr;
    std::vector<GameObject*> parts;
    Train* car = nullptr;
    {
        // Built whole before the car wakes, as a template is.
        platform::World::ConstructionScope scope(world);
        car = GameObject::Create("Car")->AddComponent<Train>();
        // headTrain and cabin are read when the car wakes, at the end of the scope. Set any later,
        // they would have no effect on how the cabin is put away.
        car->headTrain = head_car;
        cabin = GameObject::Create("Cabin", car->transform());
        cabin->AddComponent<platform::MeshRenderer>();
        cabin->AddComponent<platform::MeshCollider>();
        // The parts are found by their index under the cabin: 0 becomes the look point, and 3 and
        // 4 are the doorway parts. Reordering the children of a cabin would therefore break it.
        for (int i = 0; i < 5; ++i) {
            parts.push_back(GameObject::Create("Part", cabin->transform()));
            parts.back()->AddComponent<platform::MeshRenderer>();
            parts.back()->AddComponent<platform::BoxCollider>();
        }
        car->cabin = cabin;
    }
    // The cabin's own renderer and collider go off for either kind of car; headTrain decides only
    // about the doorway parts.
    EXPECT_FALSE(cabin->GetComponent<platform::MeshRenderer>()->enabled());
    EXPECT_FALSE(cabin->GetComponent<platform::MeshCollider>()->enabled());
    EXPECT_EQ(car->cabinLookPoint.get(), parts[0]->transform());
    // Only the head car's doorway parts are closed off.
    for (int i : {3, 4}) {
        EXPECT_EQ(parts[i]->GetComponent<platform::MeshRenderer>()->enabled(), !head_car) << i;
        EXPECT_EQ(parts[i]->GetComponent<platform::BoxCollider>()->enabled(), !head_car) << i;
    }
    // Part 2 stays visible in both cases, which shows that switching off the cabin's renderer does
    // not spread to its children.
    EXPECT_TRUE(parts[2]->GetComponent<platform::MeshRenderer>()->enabled());
}

INSTANTIATE_TEST_SUITE_P(HeadOrNot, TrainCabin, ::testing::Bool());

}  // namespace
