/*
 * Finds the current world's InputState for the Input facade.
 */
#include "platform/input/Input.h"

#include "platform/core/World.h"

namespace platform {

InputState& Input::state() {
    return World::Current().Service<InputState>();
}

}  // namespace platform
