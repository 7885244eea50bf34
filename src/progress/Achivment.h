#pragma once
#include <set>
#include <string>

// Where a player stands on one achievement.
struct Achivment {
    // Highest level earned, 0 to 3; each level is shown once, when it is earned.
    int level = 0;
    // What the rule counts: the best of one run for a record, the running total otherwise.
    int count = 0;
    // Names counted once each (the stations called at); empty for the other rules.
    std::set<std::string> seen;
};
