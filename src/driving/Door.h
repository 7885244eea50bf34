#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"

// A pair of sliding door leaves, moved by the scene's bindings (Open, Close).
class Door : public platform::Component {
public:
    // Leaf speed in scene units per second.
    float speed = 0.5f;
    platform::Vector3 left_door_open_position{0.8f, 0.0f, -0.3f};
    platform::Vector3 right_door_open_position{-0.8f, 0.0f, -0.3f};
    platform::Vector3 left_door_close_position{0.0f, 0.0f, 0.0f};
    platform::Vector3 right_door_close_position{0.0f, 0.0f, 0.0f};
    platform::Ref<platform::Transform> left;
    platform::Ref<platform::Transform> right;

    bool Animating() const { return animating; }
    platform::Transform* Center() const { return transform(); }

    void Start() override;
    // A new movement replaces one still running, so the leaves never pull two ways at once.
    void Open();
    void Close();

private:
    platform::Routine Slide(platform::Vector3 left_target, platform::Vector3 right_target);
    void Begin(const platform::Vector3& left_target, const platform::Vector3& right_target);
    void Place(const platform::Vector3& left_target, const platform::Vector3& right_target);

    bool animating = false;
    platform::RoutineHandle sliding;
};
