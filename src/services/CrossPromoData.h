#pragma once
#include "platform/core/WorldField.h"

// The run's state of the cross-promotion banners, held by its world.
struct CrossPromoData {
    struct Values {
        explicit Values(platform::World&) {}
        bool isCrossShowed = false;
    };
    // A banner with `onceShow` has already claimed the showing on start.
    static constexpr platform::WorldField<Values, &Values::isCrossShowed> isCrossShowed{};
};
