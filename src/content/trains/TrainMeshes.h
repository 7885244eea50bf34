#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "content/trains/TrainLook.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

// The meshes and materials of one train model, each made once and shared by every car that shows it.
// All meshes are in the car frame of CarLayout, except those of parts that sit on their own object
// (door leaves, cabin doors, entry markers), which are centred on that object.
class TrainMeshes {
public:
    // A stretch of a car side along z, rear end first.
    using Span = std::pair<float, float>;

    // What differs between the cab car and the plain cars behind it.
    struct CarSet {
        // Where the passenger part begins (the cab's rear wall on the cab car).
        float saloon_front = 0.0f;
        std::vector<Span> windows;
        std::shared_ptr<platform::Mesh> body;
        // Side windows and lit doorways, drawn with the glowing glass material.
        std::shared_ptr<platform::Mesh> glass;
        std::shared_ptr<platform::Mesh> interior;
        std::shared_ptr<platform::Mesh> interior_lights;
    };

    explicit TrainMeshes(const TrainLook& look);

    const TrainLook& look;
    CarSet cab;
    CarSet trailer;
    // Head lamps and the lit destination sign of the cab car's front; tail lamps of the last car.
    std::shared_ptr<platform::Mesh> head_lamps;
    std::shared_ptr<platform::Mesh> tail_lamps;
    // Only on models that draw power overhead; stands on the roof's crown.
    std::shared_ptr<platform::Mesh> pantograph;
    // The bellows between two coupled cars, centred; each car carries its half.
    std::shared_ptr<platform::Mesh> gangway;
    static constexpr float kGangwayDepth = 0.15f;
    // One door leaf, its sill edge at the origin, its outer face toward +Z.
    std::shared_ptr<platform::Mesh> leaf;
    // The inside of the driver's cab, seen and walked in with the body hidden.
    std::shared_ptr<platform::Mesh> cabin;
    // The cab's way out into the car, and its outside door, each centred on its own object.
    std::shared_ptr<platform::Mesh> cabin_exit;
    std::shared_ptr<platform::Mesh> cabin_side_door;
    // A glowing pad on the platform beside the cab door.
    std::shared_ptr<platform::Mesh> entry_marker;

    std::shared_ptr<platform::Material> paint;
    std::shared_ptr<platform::Material> glass;
    std::shared_ptr<platform::Material> head_lamp;
    std::shared_ptr<platform::Material> tail_lamp;
    std::shared_ptr<platform::Material> inside;
    std::shared_ptr<platform::Material> inside_lights;
    std::shared_ptr<platform::Material> cabin_material;
    std::shared_ptr<platform::Material> marker;

    // Where the cab's side door stands (z); the entry markers stand beside it.
    float CabDoor() const;
    // The driver's eye: the free cabin camera's pivot.
    platform::Vector3 DriverEye() const;
};
