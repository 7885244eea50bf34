#pragma once
#include "platform/core/Component.h"

namespace platform {

// Marks a moving body (the train, the walking figure): trigger volumes report the colliders on
// this object and below it. There are no dynamics; the body moves only when its transform is moved.
class Rigidbody : public Component {
public:
    bool isKinematic = true;
};

}  // namespace platform
