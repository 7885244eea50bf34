#include "content/trains/TrainModels.h"

#include <memory>
#include <string>
#include <vector>

#include "content/trains/CarLayout.h"
#include "content/trains/DoorAnimation.h"
#include "content/trains/TrainLook.h"
#include "content/trains/TrainMeshes.h"
#include "driving/MainTrain.h"
#include "onfoot/EnterExitCar.h"
#include "onfoot/EnterMarker.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SmoothMotion.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;
namespace Math = platform::Math;

namespace {

using Layout = CarLayout;

// Tags the on-foot player reads.
constexpr const char* kCarriageTag = "EnterCarriage";
constexpr const char* kCabinEntryTag = "EnterCabine";
constexpr const char* kCabinExitTag = "ExitCabine";
constexpr const char* kDriverSeatTag = "EnterTrain";
constexpr const char* kCarriageInsideTag = "ExitCarriage";

// The driver's eye above the rail.
constexpr float kEyeHeight = Layout::kFloor + 1.25f;

GameObject* Node(const std::string& name, Transform* parent, const Vector3& position = platform::vec3::zero,
                 float yaw = 0.0f) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalRotation(Math::AngleAxis(yaw, platform::vec3::up));
    return object;
}

platform::MeshRenderer* Show(GameObject* object, const std::shared_ptr<platform::Mesh>& mesh,
                             const std::shared_ptr<platform::Material>& material) {
    object->AddComponent<platform::MeshFilter>()->mesh = mesh;
    auto* renderer = object->AddComponent<platform::MeshRenderer>();
    renderer->material = material;
    return renderer;
}

platform::BoxCollider* Solid(GameObject* object, const Vector3& center, const Vector3& size, bool trigger) {
    auto* box = object->AddComponent<platform::BoxCollider>();
    box->center = center;
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

// Both side groups under one animator. Each door stands on its side one boarding lift below the sill,
// facing out, and holds its two leaves.
void BuildDoors(Train& car, const TrainMeshes& meshes, float saloon_front) {
    GameObject* doors = Node("Doors", car.transform());
    doors->AddComponent<platform::Animator>()->SetController(DoorAnimation::Controller());
    for (int group : {DoorAnimation::kRightGroup, DoorAnimation::kLeftGroup}) {
        const bool right = group == DoorAnimation::kRightGroup;
        const float side = right ? 1.0f : -1.0f;
        GameObject* side_group = Node(right ? "Right" : "Left", doors->transform());
        auto& list = right ? car.right_doors : car.left_doors;
        for (float z : Layout::DoorCentres(saloon_front)) {
            GameObject* door =
                Node("Door" + std::to_string(list.size() + 1), side_group->transform(),
                     {side * Layout::kDoorSide, Layout::kFloor - Layout::kBoardingLift, z}, side * 90.0f);
            for (int leaf = 0; leaf < 2; ++leaf)
                Show(Node(leaf == 0 ? "LeafA" : "LeafB", door->transform(),
                          DoorAnimation::LeafPosition(leaf, 0.0f)),
                     meshes.leaf, meshes.paint);
            list.push_back(door->transform());
            // The on-foot player's look ray finds the car it may board by its doorways.
            Solid(car.gameObject(),
                  {side * Layout::kDoorSide, Layout::kFloor + 0.5f * Layout::kDoorHeight, z},
                  {0.12f, Layout::kDoorHeight, Layout::kDoorWidth}, false);
        }
    }
}

// What a player walking in the saloon stands on and bumps into: the floor, the end walls, the
// benches, and the side walls, whose tag tells the look ray it sees the car from inside. They come
// and go with the interior, so a car no one is in carries none of them.
void BuildSaloonSolids(GameObject& interior, float saloon_front) {
    const float rear = Layout::kBodyRear + Layout::kSaloonRearInset;
    const float front = saloon_front - Layout::kSaloonFrontInset;
    const float middle = 0.5f * (front + rear), length = front - rear;
    const float height = Layout::kCeiling - Layout::kFloor, wall_y = Layout::kFloor + 0.5f * height;
    constexpr float kThickness = 0.1f;
    GameObject* floor = Node("Floor", interior.transform());
    Solid(floor, {0.0f, Layout::kFloor - 0.5f * kThickness, middle},
          {2.0f * Layout::kInnerHalfWidth, kThickness, length}, false);
    for (float z : {front + 0.5f * kThickness, rear - 0.5f * kThickness})
        Solid(floor, {0.0f, wall_y, z}, {2.0f * Layout::kInnerHalfWidth, height, kThickness}, false);
    for (const auto& [from, to] : Layout::BenchSpans(saloon_front))
        for (float side : {1.0f, -1.0f})
            Solid(floor,
                  {side * (Layout::kInnerHalfWidth - 0.5f * Layout::kBenchDepth),
                   Layout::kFloor + 0.5f * Layout::kBenchHeight, 0.5f * (from + to)},
                  {Layout::kBenchDepth, Layout::kBenchHeight, to - from}, false);
    GameObject* sides = Node("Sides", interior.transform());
    sides->tag = kCarriageInsideTag;
    for (float side : {1.0f, -1.0f})
        Solid(sides, {side * (Layout::kInnerHalfWidth + 0.5f * kThickness), wall_y, middle},
              {kThickness, height, length}, false);
}

void BuildInterior(Train& car, const TrainMeshes& meshes, const TrainMeshes::CarSet& set) {
    GameObject* interior = Node("Interior", car.transform());
    Show(Node("Shell", interior->transform()), set.interior, meshes.inside);
    Show(Node("Lights", interior->transform()), set.interior_lights, meshes.inside_lights);
    // In the aisle between the first doors, where a boarding player is put.
    const auto doors = Layout::DoorCentres(set.saloon_front);
    for (size_t i = 1; i < 3; ++i)
        car.inner_spawn_points.push_back(Node("Spawn" + std::to_string(i), interior->transform(),
                                              {0.0f, Layout::kFloor, 0.5f * (doors[i - 1] + doors[i])})
                                             ->transform());
    BuildSaloonSolids(*interior, set.saloon_front);
    interior->SetActive(false);
    car.interior = interior;
}

// The cab's inside. Its child order is what the driving and on-foot code rely on: the camera pivot,
// where a player on foot stands, the driver's seat, the way out, the outside door.
void BuildCabin(Train& car, const TrainMeshes& meshes) {
    const TrainLook& look = meshes.look;
    GameObject* cabin = Node("Cabin", car.transform());
    Show(cabin, meshes.cabin, meshes.cabin_material);
    cabin->AddComponent<platform::MeshCollider>()->sharedMesh = meshes.cabin;
    const Vector3 eye = meshes.DriverEye();

    // Train's Awake finds it too, but a scene still being built may hand it to the controller first.
    car.cabinLookPoint = Node("LookPoint", cabin->transform(), eye)->transform();
    // The free cabin view turns it in physics steps.
    car.cabinLookPoint->gameObject()->AddComponent<platform::SmoothMotion>();
    Node("StandPoint", cabin->transform(), {0.5f, Layout::kFloor, -look.cab_length + 0.6f});
    GameObject* seat = Node("DriverSeat", cabin->transform(), {eye.x, Layout::kFloor + 0.9f, eye.z - 0.2f});
    seat->tag = kDriverSeatTag;
    // Across the cab level with the seat, wherever a walker slides past the desk, and no further back:
    // the cab is short, and a figure at its stand point looking back at the way out must not see the
    // seat's volume first.
    Solid(seat, {-eye.x, 0.0f, 0.0f}, {2.0f * Layout::kInnerHalfWidth - 0.1f, 1.8f, 0.6f}, true);
    GameObject* exit =
        Node("ExitDoor", cabin->transform(), {0.0f, Layout::kFloor + 0.975f, -look.cab_length + 0.03f});
    exit->tag = kCabinExitTag;
    Show(exit, meshes.cabin_exit, meshes.inside);
    Solid(exit, platform::vec3::zero, {0.84f, 1.95f, 0.1f}, false);
    GameObject* door = Node("SideDoor", cabin->transform(),
                            {Layout::kInnerHalfWidth - 0.02f, Layout::kFloor + 0.95f, meshes.CabDoor()});
    Show(door, meshes.cabin_side_door, meshes.inside);
    Solid(door, platform::vec3::zero, {0.04f, 1.9f, 0.7f}, false);
    car.cabin = cabin;
}

// Pads on the platform beside the cab doors. They stay hidden until the rules offer the cab at a
// free-ride stop.
void BuildCabinEntries(Train& car, const TrainMeshes& meshes) {
    for (float side : {1.0f, -1.0f}) {
        GameObject* entry = Node(side > 0.0f ? "EnterCabinRight" : "EnterCabinLeft", car.transform(),
                                 {side * (Layout::kHalfWidth + 0.5f), Layout::kFloor, meshes.CabDoor()});
        entry->tag = kCabinEntryTag;
        entry->AddComponent<EnterMarker>();
        Show(entry, meshes.entry_marker, meshes.marker)->SetEnabled(false);
        Solid(entry, {0.0f, 1.0f, 0.0f}, {0.9f, 2.0f, 0.9f}, true)->SetEnabled(false);
        (side > 0.0f ? car.enterCabinRight : car.enterCabinLeft) = entry;
    }
}

Train* BuildCar(Transform* model, const TrainMeshes& meshes, int index, bool last) {
    const bool first = index == 0;
    const TrainMeshes::CarSet& set = first ? meshes.cab : meshes.trailer;
    GameObject* object =
        Node("Car" + std::to_string(index + 1), model, {0.0f, 0.0f, -Layout::kPitch * index});
    object->tag = kCarriageTag;
    object->AddComponent<platform::SmoothMotion>();
    Train* car = object->AddComponent<Train>();
    car->headTrain = first;

    car->meshes.push_back(Show(Node("Body", object->transform()), set.body, meshes.paint));
    car->meshes.push_back(Show(Node("Glass", object->transform()), set.glass, meshes.glass));
    if (first)
        car->meshes.push_back(
            Show(Node("HeadLamps", object->transform()), meshes.head_lamps, meshes.head_lamp));
    if (last)
        car->meshes.push_back(
            Show(Node("TailLamps", object->transform()), meshes.tail_lamps, meshes.tail_lamp));
    // Every other car raises a pantograph, the cab car never.
    if (meshes.pantograph && index % 2 == 1)
        car->meshes.push_back(
            Show(Node("Pantograph", object->transform(),
                      {0.0f, meshes.look.roof - 0.03f, 0.5f * (Layout::kBodyFront + Layout::kBodyRear)}),
                 meshes.pantograph, meshes.paint));
    const float gangway_y = Layout::kFloor + 1.025f, half = 0.5f * TrainMeshes::kGangwayDepth;
    if (!first)
        car->meshes.push_back(
            Show(Node("GangwayFront", object->transform(), {0.0f, gangway_y, Layout::kBodyFront + half}),
                 meshes.gangway, meshes.paint));
    if (!last)
        car->meshes.push_back(
            Show(Node("GangwayRear", object->transform(), {0.0f, gangway_y, Layout::kBodyRear - half}),
                 meshes.gangway, meshes.paint));

    BuildDoors(*car, meshes, set.saloon_front);
    BuildInterior(*car, meshes, set);
    car->backward = Node("Backward", object->transform(), {0.0f, 0.0f, -Layout::kPitch})->transform();
    // The car behind stands on our rear coupling and faces our front one, which lines it up behind us.
    car->look_transform = object->transform();
    if (first) {
        BuildCabin(*car, meshes);
        BuildCabinEntries(*car, meshes);
        object->AddComponent<EnterExitCar>();
    }
    return car;
}

// One model's cars one pitch apart under an inactive root; returns the first car.
Train* BuildModel(Transform* parent, int number, const TrainMeshes& meshes, MainTrain& head) {
    GameObject* root = Node("Train" + std::to_string(number), parent);
    root->SetActive(false);
    const int count = meshes.look.cars;
    std::vector<Train*> cars;
    for (int i = 0; i < count; ++i) cars.push_back(BuildCar(root->transform(), meshes, i, i == count - 1));
    for (int i = 0; i < count; ++i) {
        cars[i]->next = i == 0 ? static_cast<Train*>(&head) : cars[i - 1];
        if (i + 1 < count) cars[i]->prev = cars[i + 1];
    }
    return cars.front();
}

MainTrain* BuildHead(Transform* parent, platform::Light*& head_light) {
    GameObject* object = Node("MainTrain", parent);
    // It senses tunnel zones only; the on-foot player's look ray must pass it by.
    object->layer = platform::Layers::IgnoreRaycast;
    auto* head = object->AddComponent<MainTrain>();
    object->AddComponent<platform::Rigidbody>();
    object->AddComponent<platform::SmoothMotion>();
    Solid(object, {0.0f, 2.0f, -0.6f}, {2.4f, 2.8f, 1.2f}, false);
    head->heigth = kEyeHeight;
    // The first car's nose stands right on the head, so stops are judged at the front of the train.
    head->backward = Node("Coupling", object->transform())->transform();
    head->look_transform = Node("Ahead", object->transform(), {0.0f, 0.0f, 1.0f})->transform();

    GameObject* lamp = Node("HeadLight", object->transform(), {0.0f, 1.5f, 0.2f});
    // Dipped a little, so the beam lights the track ahead rather than the tunnel crown.
    lamp->transform()->SetLocalRotation(Math::AngleAxis(4.0f, platform::vec3::right));
    head_light = lamp->AddComponent<platform::Light>();
    head_light->type = platform::Light::Type::Spot;
    head_light->color = {1.0f, 0.95f, 0.85f};
    head_light->intensity = 2.5f;
    head_light->range = 80.0f;
    head_light->spotAngle = 45.0f;
    return head;
}

}  // namespace

TrainModels::Built TrainModels::Build(Transform* parent) {
    platform::World::ConstructionScope scope(platform::World::Current());
    Built built;
    built.head = BuildHead(parent, built.head_light);
    const std::vector<TrainLook>& looks = TrainLook::Catalogue();
    for (size_t number = 0; number < looks.size(); ++number) {
        const TrainMeshes meshes(looks[number]);
        built.head->different_trains.push_back(
            BuildModel(parent, static_cast<int>(number), meshes, *built.head));
    }
    return built;
}
