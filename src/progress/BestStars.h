#pragma once
#include <string>

// The most stars a player has won on each mission, kept in the settings store beside the saved
// progress under "stars<line>-<mission>" (for the menu to show); 0 for a mission never won.
class BestStars {
public:
    static constexpr int kMost = 3;

    BestStars() = delete;

    static std::string Key(int line, int mission);
    // 0..kMost; an entry outside that range reads as the nearest bound.
    static int Get(int line, int mission);
    // Stores `stars` when it beats the best so far; true when it did.
    static bool Keep(int line, int mission, int stars);
};
