#pragma once

// Process-wide state of the cross-promotion banners.
struct CrossPromoData {
    // A banner with `onceShow` has already claimed the showing on start.
    static inline bool isCrossShowed = false;
};
