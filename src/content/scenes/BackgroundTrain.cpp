/*
 * Assembles a passing train from shared meshes. Build picks a model, fetches its meshes from a
 * cache kept per world, lines the cars up behind the origin and adds one spot light at the front.
 * Trains of the same model share meshes and materials, so changing one of those changes them all.
 */
#include "content/scenes/BackgroundTrain.h"

#include <memory>
#include <string>
#include <vector>

#include "content/trains/CarLayout.h"
#include "content/trains/TrainLook.h"
#include "content/trains/TrainMeshes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/core/World.h"

using platform::GameObject;

namespace {

// The meshes of each model, made the first time a run sends that model past; the run's own, as its
// materials are.
struct MadeMeshes {
    // One empty entry per catalogue model, filled on demand by Meshes.
    explicit MadeMeshes(platform::World&) : made(TrainLook::Catalogue().size()) {}
    std::vector<std::unique_ptr<TrainMeshes>> made;
};

// `model` must already be within the catalogue. The returned reference stays good when other
// models are added, since each set has its own allocation and the vector keeps its size.
const TrainMeshes& Meshes(size_t model) {
    auto& made = platform::World::CurrentService<MadeMeshes>().made;
    if (!made[model]) made[model] = std::make_unique<TrainMeshes>(TrainLook::Catalogue()[model]);
    return *made[model];
}

void Show(GameObject* car, const char* name, const std::shared_ptr<platform::Mesh>& mesh,
          const std::shared_ptr<platform::Material>& material) {
    GameObject* part = GameObject::Create(name, car->transform());
    part->AddComponent<platform::MeshFilter>()->mesh = mesh;
    part->AddComponent<platform::MeshRenderer>()->material = material;
}

// Its beam, like the player's train's, dipped toward the track ahead.
void HeadLight(GameObject* train) {
    GameObject* lamp = GameObject::Create("HeadLight", train->transform());
    // From 1.5 up, a dip of 4 degrees brings the beam's centre to track level about 21 units
    // ahead, well within its range of 60.
    lamp->transform()->SetLocalPosition({0.0f, 1.5f, 0.2f});
    lamp->transform()->SetLocalEulerAngles({4.0f, 0.0f, 0.0f});
    auto* light = lamp->AddComponent<platform::Light>();
    light->type = platform::Light::Type::Spot;
    light->color = {1.0f, 0.95f, 0.85f};
    light->intensity = 2.0f;
    light->range = 60.0f;
    light->spotAngle = 45.0f;
}

}  // namespace

GameObject* BackgroundTrain::Build(int model) {
    const size_t count = TrainLook::Catalogue().size();
    // The sign is dropped before the cast, as a negative number would become a huge unsigned one.
    // With five models, 7 gives 2 and -1 gives 1. The catalogue must not be empty.
    const TrainMeshes& meshes = Meshes(static_cast<size_t>(model < 0 ? -model : model) % count);
    GameObject* train = GameObject::Create("SomeTrain");
    const int cars = meshes.look.cars;
    for (int i = 0; i < cars; ++i) {
        const TrainMeshes::CarSet& set = i == 0 ? meshes.cab : meshes.trailer;
        GameObject* car = GameObject::Create("Car" + std::to_string(i + 1), train->transform());
        car->transform()->SetLocalPosition({0.0f, 0.0f, -CarLayout::kPitch * static_cast<float>(i)});
        Show(car, "Body", set.body, meshes.paint);
        Show(car, "Glass", set.glass, meshes.glass);
        // Two separate tests, so a train of a single car gets both head and tail lamps.
        if (i == 0) Show(car, "HeadLamps", meshes.head_lamps, meshes.head_lamp);
        if (i == cars - 1) Show(car, "TailLamps", meshes.tail_lamps, meshes.tail_lamp);
    }
    HeadLight(train);
    return train;
}
