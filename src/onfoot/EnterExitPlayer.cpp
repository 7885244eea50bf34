/*
 * Turns what the walking figure touches and sees into buttons, and presses of those buttons into
 * moves between platform, carriage and cab. Trigger callbacks handle the seat and the cab-entry
 * pads, while a ray cast in every Update handles carriage doors and the way out of the cab. Both
 * paths only show buttons and note the car in `currentCarriage`; the moves happen in the press
 * handlers connected by Start. `inside` and `inCabin` record where the figure is and decide which
 * ray hits count. `currentCarriage` must be set before GetInCarriage, GetOutCarriage or
 * EnableMeshes runs, since they dereference it unchecked.
 */
#include "onfoot/EnterExitPlayer.h"

#include <limits>

#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "missions/GameEvents.h"
#include "network/Station.h"
#include "network/SubwayNode.h"
#include "onfoot/EnterExitCar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"

using platform::Ref;

namespace {

// Collider tags, which have to match the scene's spelling. The driver's seat is tested by both the
// triggers and the ray, the cabin entry by the triggers alone, and the other three by the ray
// alone.
constexpr const char* kDriverSeat = "EnterTrain";
constexpr const char* kCabinEntry = "EnterCabine";
constexpr const char* kCarriageDoor = "EnterCarriage";
constexpr const char* kCarriageInside = "ExitCarriage";
constexpr const char* kCabinExit = "ExitCabine";

void Show(const Ref<platform::Button>& button, bool shown) {
    button->gameObject()->SetActive(shown);
}

MainController& Controller() {
    return *MainController::Instance;
}

// The car with the cab.
Train& CabCar() {
    // The cab car is found through the main train's `prev` link, so that link must be set before a
    // seat press or a cab move.
    return *Controller().mainTrain->prev;
}

// Accepts a car without a cabin because GetInCarriage calls it for whichever car is boarded.
// SwitchCabinRenderer has no such test: it is called for the cab car alone, which must have a
// cabin.
void SwitchCabinCollider(const Train& car, bool on) {
    if (!car.cabin) return;
    if (auto* collider = car.cabin->GetComponent<platform::MeshCollider>()) collider->SetEnabled(on);
}

void SwitchCabinRenderer(const Train& car, bool on) {
    if (auto* renderer = car.cabin->GetComponent<platform::MeshRenderer>()) renderer->SetEnabled(on);
}

void ShowCarMeshes(const Train& car, bool enable) {
    for (const Ref<platform::MeshRenderer>& renderer : car.meshes) renderer->SetEnabled(enable);
}

}  // namespace

void EnterExitPlayer::Start() {
    // The buttons belong to the run's interface and outlive the figure: its presses leave with it.
    presses_.push_back(getInButton->onClick.Connect([this] {
        // Looked up at the press, not in Start, so a change of the main train in between is picked
        // up.
        auto* car = CabCar().GetComponent<EnterExitCar>();
        // The argument is wrapped as exactly the Ref type Act takes, because std::any does not
        // convert between types when it is read back.
        car->StartCoroutine("Act", std::any(Ref<platform::GameObject>(gameObject())));
        Show(getInButton, false);
    }));
    presses_.push_back(getInCarriageButton->onClick.Connect([this] { GetInCarriage(); }));
    presses_.push_back(getOutCarriageButton->onClick.Connect([this] { GetOutCarriage(); }));
    presses_.push_back(getOutCabinButton->onClick.Connect([this] { GetOutCabine(); }));
    presses_.push_back(getInCabinButton->onClick.Connect([this] { GetInCabine(); }));
    // Replaces any direction set on the component before Start.
    raycastDirection = {0.0f, 0.0f, 1.0f};
}

void EnterExitPlayer::OnEnable() {
    inside = false;
    inCabin = false;
}

void EnterExitPlayer::OnDisable() {
    // Otherwise this button goes away only when pressed or when the figure leaves the seat's
    // trigger, so a figure switched off in the seat has to hide it here.
    if (getInButton) Show(getInButton, false);
}

void EnterExitPlayer::Update() {
    Look();
}

// An early return keeps the buttons as that branch left them; falling through to the end hides the
// boarding button. Looking away does not hide the cab's leave button: once shown, it stays until
// GetOutCabine runs.
void EnterExitPlayer::Look() {
    const platform::Transform& figure = *transform();
    if (platform::Physics::Raycast(figure.position(), figure.TransformDirection(raycastDirection),
                                   maxRayDistance, hit)) {
        const platform::Collider& seen = *hit.collider;
        if (seen.CompareTag(kDriverSeat)) return;
        // With the doors shut, or with the figure already inside, a carriage door matches no
        // branch and the boarding button is hidden below. An offer made while the doors were open
        // therefore ends on the next look after they close.
        if (!inside && seen.CompareTag(kCarriageDoor) && Controller().doorsOpen) {
            Show(getInCarriageButton, true);
            Show(getOutCarriageButton, false);
            // Noted together with the offer, so that the press boards the very car whose door was
            // seen.
            currentCarriage = seen.gameObject()->GetComponentInParent<Train>();
            return;
        }
        if (seen.CompareTag(kCarriageInside)) return;
        if (seen.CompareTag(kCabinExit) && inCabin) {
            Show(getInCarriageButton, false);
            Show(getOutCarriageButton, false);
            Show(getOutCabinButton, true);
            return;
        }
    }
    Show(getInCarriageButton, false);
}

void EnterExitPlayer::OnTriggerEnter(platform::Collider& other) {
    if (other.CompareTag(kCabinEntry)) {
        currentCarriage = other.gameObject()->GetComponentInParent<Train>();
        Show(getInCabinButton, true);
    }
    if (other.CompareTag(kDriverSeat)) Show(getInButton, true);
}

void EnterExitPlayer::OnTriggerExit(platform::Collider& other) {
    if (other.CompareTag(kDriverSeat)) Show(getInButton, false);
    if (other.CompareTag(kCabinEntry)) Show(getInCabinButton, false);
}

// Needs `currentCarriage` and at least one inner spawn point in that car. Also serves GetOutCabine
// as the way from the cab into the saloon.
void EnterExitPlayer::GetInCarriage() {
    Show(getOutCarriageButton, true);
    inside = true;
    Show(getInCarriageButton, false);
    Train& car = *currentCarriage;
    car.interior->SetActive(true);
    // As a child of the car the figure travels with it; GetOutCarriage undoes this once the figure
    // stands on the platform.
    transform()->SetParent(car.transform(), true);
    transform()->SetPosition(car.inner_spawn_points.at(0)->position());
    SwitchCabinCollider(car, false);
    Show(Controller().passengerButton, true);
    EnableMeshes(false);
}

void EnterExitPlayer::GetOutCarriage() {
    // Tested before anything is changed, so a refused exit leaves the flags, the buttons and the
    // hidden meshes as they were.
    if (!GetNearestSpawnPoint()) {
        // Between stations: back to the aisle of the car the figure is in.
        transform()->SetPosition(currentCarriage->inner_spawn_points.at(0)->position());
        return;
    }
    EnableMeshes(true);
    inside = false;
    Show(getOutCarriageButton, false);
    currentCarriage->interior->SetActive(false);
    Show(Controller().passengerButton, false);
    // The result can be ignored: the figure has not moved since the test at the top, so the same
    // search finds a point again.
    StepOntoPlatform();
    transform()->SetParent(nullptr, true);
}

void EnterExitPlayer::GetInCabine() {
    inCabin = true;
    // Blocks the carriage-door branch of Look, so no boarding is offered from within the cab.
    inside = true;
    Show(getInCabinButton, false);
    Train& car = CabCar();
    // The cabin's second child marks where the figure stands, so the order of the cabin's children
    // matters.
    transform()->SetPosition(Ref<platform::Transform>(car.cabin->transform()->GetChild(1))->position());
    SwitchCabinCollider(car, true);
    car.ShowBody(false);
    SwitchCabinRenderer(car, true);
}

void EnterExitPlayer::GetOutCabine() {
    inCabin = false;
    inside = false;
    Show(getOutCabinButton, false);
    Train& car = CabCar();
    if (!GetNearestSpawnPoint()) {
        // Between stations the only way out of the cab is into its car.
        car.ShowBody(true);
        car.ShowCabin(false);
        // GetInCarriage reads its car from here, and the last one noted may be a different car. It
        // also sets `inside` back to true.
        currentCarriage = &car;
        GetInCarriage();
        return;
    }
    StepOntoPlatform();
    car.ShowBody(true);
    car.ShowCabin(false);
    Controller().events->DisableCabinEnter(true, false);
}

platform::Transform* EnterExitPlayer::GetNearestSpawnPoint() const {
    const MainController& controller = Controller();
    const Station* station = controller.node ? controller.node->GetComponent<Station>() : nullptr;
    if (!station) return nullptr;
    // Only the platform beside the train: at a station with a platform each side, the other one's
    // points can be nearer than this one's, across both tracks.
    const platform::Transform& train = *controller.player->transform();
    // The sign of x in the train's frame tells the sides apart. With the exit position at x = 3, a
    // point at x = -5 gives -15 and is skipped, while one at x = 4 gives 12 and is kept. Without
    // an exit position the side is 0, each product is 0 and no point is skipped.
    const float platform_side =
        controller.currentGetOutPosition
            ? train.InverseTransformPoint(controller.currentGetOutPosition->position()).x
            : 0.0f;
    const platform::Vector3 here = transform()->position();
    platform::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<platform::Transform>& point : station->spawnPoints) {
        if (platform_side * train.InverseTransformPoint(point->position()).x < 0.0f) continue;
        const platform::Vector3 offset = point->position() - here;
        // Squared distance orders the points just as well and saves the root. If no point is left
        // on this side, the result is null and callers act as they do between stations.
        const float distance = glm::dot(offset, offset);
        if (distance < best) {
            best = distance;
            nearest = point.get();
        }
    }
    return nearest;
}

bool EnterExitPlayer::StepOntoPlatform() {
    const platform::Transform* point = GetNearestSpawnPoint();
    if (!point) return false;
    transform()->SetPositionAndRotation(point->position(), point->rotation());
    return true;
}

void EnterExitPlayer::EnableMeshes(bool enable) {
    const Train& car = *currentCarriage;
    ShowCarMeshes(car, enable);
    // Door leaves are not covered by `meshes`, so they are switched one by one, and just for the
    // current car; its neighbours have only their `meshes` switched.
    for (const auto* side : {&car.left_doors, &car.right_doors})
        for (const Ref<platform::Transform>& door : *side)
            for (platform::Transform* leaf : door->children())
                if (auto* renderer = leaf->gameObject()->GetComponentInChildren<platform::MeshRenderer>(true))
                    renderer->SetEnabled(enable);
    // A car at either end of the train has no neighbour on one side.
    if (car.prev) ShowCarMeshes(*car.prev, enable);
    if (car.next) ShowCarMeshes(*car.next, enable);
}
