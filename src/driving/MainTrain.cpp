/*
 * Drives the head toward a target point and then has the cars behind follow, each one moving the
 * next. Init sets the head's `prev`, the link from which Move and GetAllDoors walk the train, so
 * the model must be coupled before either can reach its cars. The trigger handlers keep in_tunnel
 * up to date and ask the controller for a camera change on entry.
 */
#include "driving/MainTrain.h"

#include "driving/MainController.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "progress/StaticData.h"

namespace {
constexpr const char* kTunnelZoneTag = "LightOutTrigger";
}

// `speed` is the distance to cover in this call, and MoveTowards stops at the target instead of
// passing it.
void MainTrain::Move(float speed, platform::Transform& target) {
    platform::Transform* head = transform();
    head->SetPosition(platform::Math::MoveTowards(head->position(), target.position(), speed));
    head->LookAt(target);
    if (prev) prev->Move(speed, *backward);
}

std::vector<platform::Ref<platform::Transform>> MainTrain::GetAllDoors(bool right) const {
    std::vector<platform::Ref<platform::Transform>> doors;
    for (Train* car = prev.get(); car; car = car->prev.get()) {
        const auto& side = car->GetDoors(right);
        doors.insert(doors.end(), side.begin(), side.end());
    }
    return doors;
}

void MainTrain::Init(platform::Transform& start, platform::Transform& next) {
    platform::Transform* head = transform();
    head->SetPosition(start.position());
    head->LookAt(next);

    // A train number outside the list throws here, before any car has been placed.
    prev = different_trains.at(StaticData::SelectedTrain);
    if (platform::Transform* model = prev->transform()->parent()) model->gameObject()->SetActive(true);

    // Works from front to back, because each car's place is read from the coupling of the one
    // already set. All take the head's rotation, so the train starts out straight.
    const Train* front = this;
    for (Train* car = prev.get(); car; car = car->prev.get()) {
        car->transform()->SetRotation(front->transform()->rotation());
        car->transform()->SetPosition(front->backward->position());
        front = car;
    }

    std::vector<platform::Ref<platform::Transform>>& mounts = MainController::Instance->camera_positions;
    if (mounts.size() < 2) mounts.resize(2);
    mounts[1] = prev->cabinLookPoint;
}

void MainTrain::OnTriggerEnter(platform::Collider& other) {
    if (!other.CompareTag(kTunnelZoneTag)) return;
    // The swap is asked for before the flag is set, since the camera stays locked while the train
    // is in a tunnel zone.
    MainController::Instance->SwapCamera(-2);
    in_tunnel = true;
}

void MainTrain::OnTriggerExit(platform::Collider& other) {
    if (other.CompareTag(kTunnelZoneTag)) in_tunnel = false;
}
