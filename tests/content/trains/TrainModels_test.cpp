/*
 * Checks the models that TrainModels::Build hangs on a head train: first how they are put together
 * while still inactive, then how they behave once woken or coupled by Init. The fixture builds a
 * new set for each test and reaches a model through the parent of its first car in
 * different_trains; from that car the rest are walked through prev. Tests that go through several
 * awake models switch one on, look, and switch it off before the next. The coupling tests add a
 * controller, whose camera list Init fills, and two points that give the track's direction.
 */
#include "content/trains/TrainModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/trains/CarLayout.h"
#include "content/trains/DoorAnimation.h"
#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "progress/StaticData.h"
#include "support/ProgressFixture.h"

namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// Distance between the origins of neighbouring cars, and so also how far a car's rear point lies
// behind its origin. Car i of a coupled train stands 19 * i units behind the first: the third car
// 38.
constexpr float kPitch = 19.0f;
// Absolute slack in world units: positions that have passed through rotations and a normalised
// direction carry rounding, so exact equality could fail.
constexpr float kTolerance = 1e-3f;

// Follows prev to the null that ends the chain, so the list runs from front to rear and an index
// is the number of pitches behind the first car. Start it at a model's first car; started at the
// head, it would list the head as well and shift the indices by one.
std::vector<Train*> Cars(Train& first) {
    std::vector<Train*> cars;
    for (Train* car = &first; car; car = car->prev.get()) cars.push_back(car);
    return cars;
}

// Goes through the world position, so a part may be nested at any depth under the car, and the
// result does not depend on where the car stands or which way it faces.
Vector3 Local(const Train& car, const Transform& part) {
    return car.transform()->InverseTransformPoint(part.position());
}

// The clear width between the two leaves of a door, each half the doorway wide.
float Doorway(const Transform& door) {
    // Shut leaves stand half a doorway apart, which leaves 0 after the subtraction; if each then
    // slides 0.65 outwards, the result is 1.3. The absolute value makes the order of the two
    // leaves irrelevant.
    const Vector3 a = door.GetChild(0)->localPosition(), b = door.GetChild(1)->localPosition();
    return std::abs(b.x - a.x) - 0.5f * CarLayout::kDoorWidth;
}

// An empty list counts as shut, and as open in AllOpen, so these checks mean something only
// because EveryModelIsWhole asserts that both sides have doors.
bool AllShut(const std::vector<platform::Ref<Transform>>& doors) {
    for (const auto& door : doors)
        if (Doorway(*door) > 0.02f) return false;
    return true;
}

// The two limits leave a gap on purpose-built values: a doorway 0.5 wide is neither shut nor open,
// so doors caught halfway fail whichever state a test expects.
bool AllOpen(const std::vector<platform::Ref<Transform>>& doors) {
    for (const auto& door : doors)
        if (Doorway(*door) < 1.2f) return false;
    return true;
}

class TrainModelsTest : public ProgressTest {
protected:
    void SetUp() override {
        built = TrainModels::Build(nullptr);
        head = built.head;
    }

    // The list holds first cars, and the cars are siblings under one model root, so the parent of
    // the first car is the object that shows or hides the whole train.
    GameObject* Model(size_t number) const {
        return head->different_trains[number]->transform()->parent()->gameObject();
    }

    // Every model in catalogue order, activated as Init would, with its first car.
    template <class Check>
    void ForEachActiveModel(const Check& check) {
        // One model is awake at a time. An ASSERT that fails inside check returns from the lambda
        // only, so the model is still switched off below and the loop goes on to the next train.
        for (size_t number = 0; number < head->different_trains.size(); ++number) {
            SCOPED_TRACE("train " + std::to_string(number));
            Model(number)->SetActive(true);
            check(*head->different_trains[number]);
            Model(number)->SetActive(false);
        }
    }

    TrainModels::Built built;
    MainTrain* head = nullptr;
};

TEST_F(TrainModelsTest, EveryCatalogueTrainHasAModelWaitingInactive) {
    // Fatal, because a train's number is used as an index into both lists; with unequal sizes the
    // two would no longer describe the same trains.
    ASSERT_EQ(head->different_trains.size(), StaticData::trains.size());
    for (size_t number = 0; number < head->different_trains.size(); ++number) {
        EXPECT_FALSE(Model(number)->activeSelf());
        // Compares each model with those before it, which covers each pair once. Two entries under
        // one root would be shown and hidden together.
        for (size_t other = 0; other < number; ++other) EXPECT_NE(Model(number), Model(other));
    }
    EXPECT_NE(head->GetComponent<platform::Rigidbody>(), nullptr);
    auto* sensor = head->GetComponent<platform::BoxCollider>();
    ASSERT_NE(sensor, nullptr);
    EXPECT_EQ(head->gameObject()->layer, platform::Layers::IgnoreRaycast);
    ASSERT_NE(built.head_light, nullptr);
    EXPECT_EQ(built.head_light->type, platform::Light::Type::Spot);
    // For a unit vector this allows about 26 degrees away from +Z, so a lamp that dips towards the
    // track still passes.
    EXPECT_GT(built.head_light->transform()->forward().z, 0.9f);
}

TEST_F(TrainModelsTest, EveryModelIsWhole) {
    for (size_t number = 0; number < head->different_trains.size(); ++number) {
        SCOPED_TRACE("train " + std::to_string(number));
        const std::vector<Train*> cars = Cars(*head->different_trains[number]);
        ASSERT_GE(cars.size(), 4u);
        ASSERT_LE(cars.size(), 6u);
        for (size_t i = 0; i < cars.size(); ++i) {
            SCOPED_TRACE("car " + std::to_string(i + 1));
            const Train& car = *cars[i];
            EXPECT_EQ(car.transform()->parent(), cars[0]->transform()->parent());
            // next leads towards the front and prev towards the rear. The first car's next is the
            // head even before Init has run, and the last car's prev is null, which is what ends
            // the walk in Cars.
            EXPECT_EQ(car.next.get(), i == 0 ? static_cast<Train*>(head) : cars[i - 1]);
            EXPECT_EQ(car.prev.get(), i + 1 < cars.size() ? cars[i + 1] : nullptr);
            EXPECT_EQ(car.headTrain, i == 0);

            ASSERT_TRUE(car.backward);
            EXPECT_NEAR(Local(car, *car.backward).z, -kPitch, kTolerance);
            ASSERT_TRUE(car.look_transform);
            // The look point has to lie more than one unit ahead of the rear point, so that the
            // line from one to the other points clearly forwards.
            EXPECT_GT(Local(car, *car.look_transform).z, Local(car, *car.backward).z + 1.0f);

            for (bool right : {true, false}) {
                const auto& doors = right ? car.right_doors : car.left_doors;
                ASSERT_FALSE(doors.empty());
                auto* animator = doors.front()->gameObject()->GetComponentInParent<platform::Animator>();
                ASSERT_NE(animator, nullptr);
                EXPECT_NE(animator->controller(), nullptr);
                const Vector3 outward = car.transform()->right() * (right ? 1.0f : -1.0f);
                for (const auto& door : doors) {
                    // One animator has to serve all doors of a side, since the trigger tests look
                    // it up from the front door of the list alone.
                    EXPECT_EQ(door->gameObject()->GetComponentInParent<platform::Animator>(), animator);
                    EXPECT_NEAR(Local(car, *door).x, right ? 1.4f : -1.4f, 0.1f);
                    // Within about 8 degrees of straight out from the side. ALookAtADoorway relies
                    // on this when it steps along the door's forward axis to stand on the
                    // platform.
                    EXPECT_GT(glm::dot(door->forward(), outward), 0.99f);
                    // Doorway reads children 0 and 1 as the two leaves, so fewer would break it
                    // and more would go unmeasured.
                    ASSERT_EQ(door->childCount(), 2);
                    for (int leaf = 0; leaf < 2; ++leaf)
                        EXPECT_NE(door->GetChild(leaf)->gameObject()->GetComponent<platform::MeshRenderer>(),
                                  nullptr);
                }
            }

            ASSERT_TRUE(car.interior);
            EXPECT_FALSE(car.interior->activeSelf());
            ASSERT_FALSE(car.inner_spawn_points.empty());
            for (const auto& spot : car.inner_spawn_points) {
                // A car reaches backwards from its origin, so a spot inside has a local z between
                // -19 and 0; the bound on x keeps it off the side walls.
                const Vector3 p = Local(car, *spot);
                EXPECT_LT(std::abs(p.x), 1.2f);
                EXPECT_LT(p.z, 0.0f);
                EXPECT_GT(p.z, -kPitch);
            }
            ASSERT_FALSE(car.meshes.empty());
            size_t triangles = 0;
            // The true argument takes in inactive children, so the hidden interior counts towards
            // the budget, which applies to a single car and not to the train.
            for (auto* filter : car.GetComponentsInChildren<platform::MeshFilter>(true)) {
                ASSERT_NE(filter->mesh, nullptr) << filter->gameObject()->Path();
                triangles += filter->mesh->TriangleCount();
            }
            EXPECT_LT(triangles, 15000u);
            for (const auto& renderer : car.meshes) {
                ASSERT_TRUE(renderer);
                EXPECT_NE(renderer->material, nullptr);
                EXPECT_NE(renderer->GetComponent<platform::MeshFilter>(), nullptr);
            }
            EXPECT_EQ(static_cast<bool>(car.cabin), i == 0);
        }
    }
}

TEST_F(TrainModelsTest, TheHeadCarCarriesTheCabinAndItsEntries) {
    for (size_t number = 0; number < head->different_trains.size(); ++number) {
        SCOPED_TRACE("train " + std::to_string(number));
        const Train& car = *head->different_trains[number];
        ASSERT_TRUE(car.cabin);
        Transform& cabin = *car.cabin->transform();
        EXPECT_NE(cabin.gameObject()->GetComponent<platform::MeshRenderer>(), nullptr);
        auto* shell = cabin.gameObject()->GetComponent<platform::MeshCollider>();
        ASSERT_NE(shell, nullptr);
        EXPECT_NE(shell->sharedMesh, nullptr);
        // The cabin's children are found by index, here and when the camera is mounted, so their
        // order is part of the model's contract. Index 4 is the highest read below.
        ASSERT_GE(cabin.childCount(), 5);

        // The camera pivot sits at a seated driver's eye inside the cab and looks ahead.
        const Vector3 eye = Local(car, *cabin.GetChild(0));
        EXPECT_GT(eye.y, 2.0f);
        EXPECT_LT(eye.y, 2.8f);
        EXPECT_LT(eye.z, 0.0f);
        // Together with the check above, this puts the eye behind the car's origin but ahead of
        // the first right-hand door, which is where the cab lies.
        EXPECT_GT(eye.z, Local(car, *car.right_doors.front()).z);
        EXPECT_GT(glm::dot(cabin.GetChild(0)->forward(), car.transform()->forward()), 0.999f);

        const Vector3 stand = Local(car, *cabin.GetChild(1));
        EXPECT_NEAR(stand.y, 1.1f, 0.05f);
        EXPECT_GT(stand.z, Local(car, *car.right_doors.front()).z);
        for (int part : {3, 4}) {
            GameObject* piece = cabin.GetChild(part)->gameObject();
            EXPECT_NE(piece->GetComponent<platform::MeshRenderer>(), nullptr) << piece->name;
            EXPECT_NE(piece->GetComponent<platform::BoxCollider>(), nullptr) << piece->name;
        }
        EXPECT_EQ(cabin.GetChild(3)->gameObject()->tag, "ExitCabine");

        for (bool right : {true, false}) {
            const platform::Ref<GameObject>& entry = right ? car.enterCabinRight : car.enterCabinLeft;
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->tag, "EnterCabine");
            // The sign folds both sides into one bound: an entry at x = -1.4 on the left gives
            // 1.4, just as one at +1.4 does on the right.
            EXPECT_GT(Local(car, *entry->transform()).x * (right ? 1.0f : -1.0f), 1.35f);
            auto* renderer = entry->GetComponent<platform::MeshRenderer>();
            auto* box = entry->GetComponent<platform::BoxCollider>();
            ASSERT_NE(renderer, nullptr);
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isTrigger);
            // Hidden until a free-ride stop offers the cab.
            EXPECT_FALSE(renderer->enabled());
            EXPECT_FALSE(box->enabled());
        }
    }
}

// Nothing is stepped between activation and these checks, so the switching off has to happen in
// the activation itself and not in a later frame.
TEST_F(TrainModelsTest, WakingAModelSwitchesItsCabinOff) {
    ForEachActiveModel([](Train& car) {
        Transform& cabin = *car.cabin->transform();
        EXPECT_FALSE(cabin.gameObject()->GetComponent<platform::MeshRenderer>()->enabled());
        EXPECT_FALSE(cabin.gameObject()->GetComponent<platform::MeshCollider>()->enabled());
        for (int part : {3, 4}) {
            GameObject* piece = cabin.GetChild(part)->gameObject();
            EXPECT_FALSE(piece->GetComponent<platform::MeshRenderer>()->enabled()) << piece->name;
            EXPECT_FALSE(piece->GetComponent<platform::BoxCollider>()->enabled()) << piece->name;
        }
        EXPECT_EQ(car.cabinLookPoint.get(), cabin.GetChild(0));
    });
}

// Each row fires one trigger on every car and says how both sides must stand once it has played.
TEST_F(TrainModelsTest, EachTriggerTogglesItsOwnSideOnEveryCar) {
    struct Row {
        const char* trigger;
        bool right_open;
        bool left_open;
    };
    // Each row starts from the state the one before it left: right opens, left joins it, right
    // shuts, left shuts. Reordering the rows means working out the expectations again.
    const Row rows[] = {
        {"Right", true, false}, {"Left", true, true}, {"Right", false, true}, {"Left", false, false}};
    ForEachActiveModel([&](Train& first) {
        const std::vector<Train*> cars = Cars(first);
        for (const Train* car : cars) {
            EXPECT_TRUE(AllShut(car->right_doors));
            EXPECT_TRUE(AllShut(car->left_doors));
        }
        for (const Row& row : rows) {
            SCOPED_TRACE(row.trigger);
            for (const Train* car : cars)
                car->right_doors.front()
                    ->gameObject()
                    ->GetComponentInParent<platform::Animator>()
                    ->SetTrigger(row.trigger);
            // The extra 0.2 seconds lets the movement come to its end, as a doorway still moving
            // could fail both AllOpen and AllShut.
            StepSeconds(DoorAnimation::kSeconds + 0.2);
            for (const Train* car : cars) {
                EXPECT_TRUE(row.right_open ? AllOpen(car->right_doors) : AllShut(car->right_doors));
                EXPECT_TRUE(row.left_open ? AllOpen(car->left_doors) : AllShut(car->left_doors));
            }
        }
    });
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "no trigger"), 0);
}

TEST_F(TrainModelsTest, ATriggerDuringAMovementWaitsForItToFinish) {
    Model(0)->SetActive(true);
    Train& car = *head->different_trains[0];
    auto* animator = car.right_doors.front()->gameObject()->GetComponentInParent<platform::Animator>();
    animator->SetTrigger("Right");
    StepSeconds(0.5);
    animator->SetTrigger("Right");
    // The doors open all the way before the second trigger shuts them again.
    float widest = 0.0f;
    // The widest gap is kept over the frames because the final state alone cannot tell a full
    // opening from one that was cut short and reversed.
    for (int frame = 0; frame < 250; ++frame) {
        Step();
        widest = std::max(widest, Doorway(*car.right_doors.front()));
    }
    EXPECT_GT(widest, 1.2f);
    EXPECT_TRUE(AllShut(car.right_doors));
}

// The on-foot player boards the car whose doorway its look ray meets from the platform.
TEST_F(TrainModelsTest, ALookAtADoorwayFindsItsCar) {
    ForEachActiveModel([](Train& first) {
        for (const Train* car : Cars(first)) {
            for (bool right : {true, false}) {
                for (const auto& door : right ? car->right_doors : car->left_doors) {
                    // The eye stands 1.5 units outside the doorway, 1.8 above the door's origin. A
                    // ray of 2.0 reaches only 0.5 past the door, so it cannot pass by hitting
                    // something deeper in the car.
                    const Vector3 eye = door->position() + 1.5f * door->forward() + Vector3(0.0f, 1.8f, 0.0f);
                    platform::RaycastHit hit;
                    ASSERT_TRUE(platform::Physics::Raycast(eye, -door->forward(), 2.0f, hit));
                    EXPECT_TRUE(hit.collider->CompareTag("EnterCarriage"));
                    // GetComponent looks at the hit object only, so the collider that is met must
                    // sit on the same object as the Train.
                    EXPECT_EQ(hit.collider->GetComponent<Train>(), car);
                }
            }
        }
    });
}

class TrainCouplingTest : public TrainModelsTest {
protected:
    void SetUp() override {
        TrainModelsTest::SetUp();
        controller = GameObject::Create("Controller")->AddComponent<MainController>();
        start = GameObject::Create("Start")->transform();
        next = GameObject::Create("Next")->transform();
        // Off the origin and on a diagonal, so code that mixed up world axes with the track's
        // direction, or forgot the start point, would miss the expected positions.
        start->SetPosition({10.0f, 0.0f, 5.0f});
        next->SetPosition(start->position() + 10.0f * direction);
    }

    MainController* controller = nullptr;
    Transform* start = nullptr;
    Transform* next = nullptr;
    const Vector3 direction = glm::normalize(Vector3(1.0f, 0.0f, 1.0f));
};

TEST_F(TrainCouplingTest, InitCouplesTheChosenModelBehindTheHead) {
    for (size_t number = 0; number < head->different_trains.size(); ++number) {
        SCOPED_TRACE("train " + std::to_string(number));
        StaticData::SelectedTrain = static_cast<int>(number);
        head->Init(*start, *next);
        for (size_t other = 0; other < head->different_trains.size(); ++other)
            EXPECT_EQ(Model(other)->activeSelf(), other == number);

        // Starts behind the head, which is a Train in the same chain but not one of the model's
        // cars.
        const std::vector<Train*> cars = Cars(*head->prev);
        ASSERT_EQ(cars.front(), head->different_trains[number].get());
        for (size_t i = 0; i < cars.size(); ++i) {
            // With the start at (10, 0, 5), the first car stands on it and the second 19 units
            // back along the diagonal, at about (-3.4, 0, -8.4).
            const Vector3 expected = start->position() - direction * (kPitch * static_cast<float>(i));
            EXPECT_NEAR(platform::Math::Distance(cars[i]->transform()->position(), expected), 0.0f,
                        kTolerance);
            EXPECT_GT(glm::dot(cars[i]->transform()->forward(), direction), 0.999f);
        }
        ASSERT_GE(controller->camera_positions.size(), 2u);
        EXPECT_EQ(controller->camera_positions[1].get(), cars.front()->cabin->transform()->GetChild(0));
        // Switched off by hand so that the next Init begins, like the first, with no model active.
        Model(number)->SetActive(false);
    }
}

TEST_F(TrainCouplingTest, MovingTheHeadDragsTheCarsAlongOnePitchApart) {
    head->Init(*start, *next);
    Transform* target = GameObject::Create("Target")->transform();
    // The target lies 45 degrees off the direction Init laid the train along, so the head has to
    // turn and the cars have to turn with it.
    target->SetPosition(start->position() + Vector3(20.0f, 0.0f, 0.0f));
    head->Move(1.0f, *target);

    const std::vector<Train*> cars = Cars(*head->prev);
    EXPECT_NEAR(
        platform::Math::Distance(cars.front()->transform()->position(), head->transform()->position()), 0.0f,
        kTolerance);
    for (size_t i = 0; i < cars.size(); ++i) {
        EXPECT_GT(glm::dot(cars[i]->transform()->forward(), head->transform()->forward()), 0.999f);
        // The first car shares the head's position instead of trailing it by a pitch, so spacing
        // is checked from the second car on.
        if (i > 0) {
            EXPECT_NEAR(platform::Math::Distance(cars[i]->transform()->position(),
                                                 cars[i - 1]->transform()->position()),
                        kPitch, kTolerance);
        }
    }
}

}  // namespace
