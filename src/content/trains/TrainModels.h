#pragma once

class MainTrain;

namespace platform {
class Light;
class Transform;
}  // namespace platform

// The player's train as the driving scene holds it: the head that drives along the way-points, and one
// model per catalogue train whose cars MainTrain::Init couples behind the head when that train is
// chosen. Each model's cars hang under one inactive object ("Train0", "Train1", ...); the head's
// different_trains lists their first cars in catalogue order.
//
// The head ("MainTrain") stands on the track centre at rail height and faces +Z. It carries the
// Rigidbody marker and a small sensing box, out of the way of look rays, so tunnel zones reach it.
class TrainModels {
public:
    struct Built {
        MainTrain* head = nullptr;
        // The head lamp's beam, for the scene's lights switch.
        platform::Light* head_light = nullptr;
    };

    // Builds everything under `parent`; components wake once the whole tree stands.
    static Built Build(platform::Transform* parent);
};
