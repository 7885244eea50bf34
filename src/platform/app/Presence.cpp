/*
 * Keeps the reasons as bits and reports only crossings of zero: 1 to 3 stays silent, 1 to 0
 * reports false.
 */
#include "platform/app/Presence.h"

#include "platform/core/World.h"

namespace platform {

void Presence::Set(World& world, Reason reason, bool holds) {
    const bool was_away = away();
    reasons_ = holds ? reasons_ | reason : reasons_ & ~static_cast<unsigned>(reason);
    if (away() != was_away) world.RunApplicationPause(away());
}

}  // namespace platform
