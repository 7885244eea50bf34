#pragma once
#include "platform/core/Component.h"

namespace platform {

// Marks an object that moves in physics steps to be drawn between its last two stepped poses (see
// PoseHistory). Switched off, it is drawn where it stands.
class SmoothMotion : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
