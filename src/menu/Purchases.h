#pragma once
#include "progress/UpgradeType.h"

struct Upgrade;

// What the shop screens sell, on StaticData: levels of the selected train's upgrade tracks and
// trains. A purchase that cannot be paid, or of something already owned, changes nothing. The
// callers save.
class Purchases {
public:
    Purchases() = delete;

    // The track of the selected train.
    static Upgrade& Track(UpgradeType type);
    // Nothing is sold beyond it: the last price of a track is never charged.
    static bool AtTop(const Upgrade& track);
    // The price of the track's next level.
    static int Price(UpgradeType type);
    // One level of the selected train's track; false when it was not bought.
    static bool BuyLevel(UpgradeType type);
    // False when the train was not bought (already owned, or too few coins).
    static bool BuyTrain(int index);
};
