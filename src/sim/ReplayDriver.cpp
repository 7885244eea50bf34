/*
 * Hands each physics step and each Update to the world's ReplayQueue, with the current frame
 * number and the phase, to do the deeds due then.
 */
#include "sim/ReplayDriver.h"

#include "platform/core/World.h"
#include "sim/ReplayQueue.h"

void ReplayDriver::FixedUpdate() {
    platform::World& world = platform::World::Current();
    world.Service<ReplayQueue>().PerformDue(world.time().frame_count, DriverLog::Phase::FixedUpdate);
}

void ReplayDriver::Update() {
    platform::World& world = platform::World::Current();
    world.Service<ReplayQueue>().PerformDue(world.time().frame_count, DriverLog::Phase::Update);
}
