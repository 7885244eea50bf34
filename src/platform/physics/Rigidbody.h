#pragma once
#include <atomic>
#include <cstdint>

#include "platform/core/Component.h"

namespace platform {

// Marks a moving body (the train, the walking figure): trigger volumes report the colliders on
// this object and below it. There are no dynamics; the body moves only when its transform is moved.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    bool isKinematic = true;

    // Goes up whenever a Rigidbody is made or freed, so colliders can keep the one they belong to.
    static uint64_t generation() { return generation_; }

private:
    // Process-wide: counts bodies of every world (another world's only costs a collider a second
    // look), atomic as worlds may run on several threads.
    static inline std::atomic<uint64_t> generation_ = 0;
};

}  // namespace platform
