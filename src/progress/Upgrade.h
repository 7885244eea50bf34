#pragma once
#include <vector>

// One upgrade track of one train: what each level costs and what it gives.
struct Upgrade {
    // prices[L] buys the step from level L to L + 1; the shop stops once level + 1 reaches the list's
    // length, so the highest level a player can own is prices.size() - 1.
    std::vector<int> prices;
    // values[L] is the effect at level L.
    std::vector<float> values;
    int level = 0;

    // values[level]. A level outside the list reads the nearest end and a track without values reads 0:
    // the level is a public field, and a slip there must not read past the list.
    float Value() const;
};
