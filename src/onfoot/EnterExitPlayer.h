#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/physics/RaycastHit.h"

namespace platform {
class Button;
class Collider;
class Transform;
}  // namespace platform

class Train;

// On the walking figure: offers the enter and leave buttons from what the figure stands in or looks
// at, and carries the figure into and out of the carriages and the cab.
//
// The look ray runs straight ahead of the figure, level, from its middle. A carriage door within
// reach offers boarding while the doors are open; the cab's way out offers leaving the cab; the
// driver's seat and the cab-entry pads offer themselves by being stood in.
class EnterExitPlayer : public platform::Component {
public:
    // Reach of the look ray.
    float maxRayDistance = 2.0f;
    platform::Ref<platform::Button> getInButton;
    platform::Ref<platform::Button> getInCarriageButton;
    platform::Ref<platform::Button> getOutCarriageButton;
    platform::Ref<platform::Button> getInCabinButton;
    platform::Ref<platform::Button> getOutCabinButton;
    // The last look ray's result.
    platform::RaycastHit hit;
    // In the figure's own frame.
    platform::Vector3 raycastDirection{0.0f, 0.0f, 1.0f};
    // In a carriage or in the cab.
    bool inside = false;
    // The car being boarded, or last entered.
    platform::Ref<Train> currentCarriage;
    bool inCabin = false;

    void GetInCarriage();
    // Between stations there is no platform to step onto: the figure stays in the car.
    void GetOutCarriage();
    void GetInCabine();
    // Between stations the figure goes back into the saloon of the cab car instead.
    void GetOutCabine();
    // The spawn point of the train's platform nearest the figure; null when the train is not at a
    // station.
    platform::Transform* GetNearestSpawnPoint() const;
    // Shows or hides the bodies of the current carriage and of the cars either side of it.
    void EnableMeshes(bool enable);

    void Start() override;
    // A figure switched on stands on the platform: it is in no car.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    void Look();
    // Puts the figure at the nearest spawn point; false when there is none.
    bool StepOntoPlatform();

    std::vector<platform::ScopedConnection> presses_;
};
