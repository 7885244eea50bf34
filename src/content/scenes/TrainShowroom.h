#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class BackdropDrift;

// Keeps the menu's backdrop on the selected train: its model stands at the platform and turns slowly
// on the showroom's turntable; the others are hidden. Follows every change of the selection.
class TrainShowroom : public platform::Component {
public:
    // By train index.
    std::vector<platform::Ref<platform::GameObject>> at_platform;
    std::vector<platform::Ref<platform::GameObject>> on_turntable;
    platform::Ref<platform::Transform> turntable;
    float degrees_per_second = 14.0f;

    void Start() override;
    void Update() override;
    int shown() const { return shown_; }

private:
    void Show(int train);
    int shown_ = -1;
};
