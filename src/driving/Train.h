#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class MeshRenderer;
}

// One car of a train. Cars hang on each other through `next` (the car or head in front) and `prev`
// (the car behind); each is placed rigidly on the rear coupling of the one in front.
class Train : public platform::Component {
public:
    std::vector<platform::Ref<platform::Transform>> left_doors;
    std::vector<platform::Ref<platform::Transform>> right_doors;
    // Inside of the car, shown while the player rides in it.
    platform::Ref<platform::GameObject> interior;
    // Cabin entry markers outside the head car.
    platform::Ref<platform::GameObject> enterCabinRight;
    platform::Ref<platform::GameObject> enterCabinLeft;
    std::vector<platform::Ref<platform::MeshRenderer>> meshes;
    // Rear coupling: the car behind is put here.
    platform::Ref<platform::Transform> backward;
    // The point the car behind faces.
    platform::Ref<platform::Transform> look_transform;
    // Must be set on every car.
    platform::Ref<Train> next;
    // Empty on the last car.
    platform::Ref<Train> prev;
    // This car carries the driver's cabin.
    bool headTrain = false;
    std::vector<platform::Ref<platform::Transform>> inner_spawn_points;
    // The cabin model of the head car, shown only while the camera is inside it.
    platform::Ref<platform::GameObject> cabin;
    // Pivot of the free cabin camera: the cabin's first child, found on creation.
    platform::Ref<platform::Transform> cabinLookPoint;

    // A car ignores the target and follows the one in front; the head overrides this to drive.
    virtual void Move(float move_speed, platform::Transform& target);

    // The left set for true: the models name their doors from the other side of the car, and callers
    // pass the station's platform_at_right.
    const std::vector<platform::Ref<platform::Transform>>& GetDoors(bool is_right) const;

    // The cabin model seen and solid (camera inside) or hidden and passable.
    void ShowCabin(bool shown);
    // Every renderer of the car and below it, the cabin model's included.
    void ShowBody(bool shown);

    void Awake() override;
};
