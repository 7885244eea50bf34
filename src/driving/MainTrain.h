#pragma once
#include <vector>

#include "driving/Train.h"

// The head of the player's train: it drives toward the controller's target and drags the chosen
// model's cars behind it. It also reports the tunnel zones that lock the camera.
class MainTrain : public Train {
public:
    // Height of the camera above the train when a run starts.
    float heigth = 0.0f;
    // Inside a "LightOutTrigger" volume.
    bool in_tunnel = false;
    // Turning rates of the train body and the camera, at standstill and at top speed.
    float min_cam_rotation_speed = 5.0f;
    float max_cam_rotation_speed = 20.0f;
    // Index = catalogue train number: the first car of that model. Each model's cars share one parent
    // object, inactive until the model is chosen.
    std::vector<platform::Ref<Train>> different_trains;

    void Move(float speed, platform::Transform& target) override;

    // Every car's doors on one side (GetDoors), from the car behind the head to the last.
    std::vector<platform::Ref<platform::Transform>> GetAllDoors(bool right) const;

    // Puts the head on `start` facing `next`, couples the selected model behind it and hands its cabin
    // to the controller as the free cabin camera mount.
    void Init(platform::Transform& start, platform::Transform& next);

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};
