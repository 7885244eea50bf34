/*
 * Places a car behind the one in front, passes the move down the chain, and switches the cabin and
 * body parts. Awake leaves the cabin hidden and passable, and ShowCabin later switches the same
 * renderer and mesh collider. ShowBody also reaches the cabin's renderer, so where the two should
 * differ, ShowCabin has to be called after it.
 */
#include "driving/Train.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Cabin parts differ between the models; a part a model lacks is simply not switched.
template <class T>
void SwitchPart(platform::GameObject* object, bool enabled) {
    if (!object) return;
    if (T* component = object->GetComponent<T>()) component->SetEnabled(enabled);
}

}  // namespace

// The car takes its place from `next`, which must already have moved in this step; the speed is
// only handed on.
void Train::Move(float move_speed, platform::Transform&) {
    transform()->SetPosition(next->backward->position());
    // Turning follows placing, because the direction is measured from the car's new position.
    transform()->LookAt(next->look_transform->position());
    if (prev) prev->Move(move_speed, *backward);
}

const std::vector<platform::Ref<platform::Transform>>& Train::GetDoors(bool is_right) const {
    return is_right ? left_doors : right_doors;
}

void Train::ShowCabin(bool shown) {
    SwitchPart<platform::MeshRenderer>(cabin.get(), shown);
    SwitchPart<platform::MeshCollider>(cabin.get(), shown);
}

void Train::ShowBody(bool shown) {
    for (platform::MeshRenderer* renderer : GetComponentsInChildren<platform::MeshRenderer>(true))
        renderer->SetEnabled(shown);
}

void Train::Awake() {
    if (!cabin) return;
    SwitchPart<platform::MeshRenderer>(cabin.get(), false);
    if (headTrain) {
        // The cabin's doorway parts; a free-ride stop opens the fourth again.
        for (int part : {3, 4}) {
            // Cabins may have fewer children: with four, part 3 is switched and part 4 is skipped.
            if (part >= cabin->transform()->childCount()) continue;
            platform::GameObject* piece = cabin->transform()->GetChild(part)->gameObject();
            SwitchPart<platform::MeshRenderer>(piece, false);
            SwitchPart<platform::BoxCollider>(piece, false);
        }
    }
    SwitchPart<platform::MeshCollider>(cabin.get(), false);
    if (cabin->transform()->childCount() > 0) cabinLookPoint = cabin->transform()->GetChild(0);
}
