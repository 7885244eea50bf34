/*
 * Construction and destruction both raise one static counter; neither lowers it.
 */
#include "platform/physics/Rigidbody.h"

namespace platform {

Rigidbody::Rigidbody() {
    ++generation_;
}

Rigidbody::~Rigidbody() {
    ++generation_;
}

}  // namespace platform
