/*
 * Looks the settings up afresh in whichever world is current.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/World.h"

namespace platform {

RenderSettings& RenderSettings::Current() {
    return World::Current().Service<RenderSettings>();
}

}  // namespace platform
