/*
 * Enters the transform in the world's PoseHistory while enabled; disabling only looks for an
 * existing history, so it does nothing when there is none.
 */
#include "platform/render/SmoothMotion.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/PoseHistory.h"

namespace platform {

void SmoothMotion::OnEnable() {
    gameObject()->world().Service<PoseHistory>().Add(*transform());
}

void SmoothMotion::OnDisable() {
    if (auto* history = gameObject()->world().FindService<PoseHistory>()) history->Remove(*transform());
}

}  // namespace platform
