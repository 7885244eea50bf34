#pragma once
#include <string>

#include "platform/prefs/PrefsBatch.h"

// The most stars a player has won on each mission (for the menu to show); 0 for a mission never won.
// Held in StaticData::best_stars and stored with the rest of the progress, under
// "stars<line>-<mission>": a new best is one with the win's coins and counters, never on its own.
class BestStars {
public:
    static constexpr int kMost = 3;

    BestStars() = delete;

    static std::string Key(int line, int mission);
    // 0..kMost.
    static int Get(int line, int mission);
    // Whether `stars` would beat the best so far.
    static bool Beats(int line, int mission, int stars);
    // Takes `stars` as the best when it beats it (saved at the next StaticData::Save); true when it did.
    static bool Keep(int line, int mission, int stars);

    // The bests of every line's missions from the store; an entry outside 0..kMost reads as the nearest
    // bound.
    static void Load();
    // Into the batch of the rest of the progress.
    static void Save(platform::PrefsBatch& batch);
};
