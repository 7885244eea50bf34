/*
 * Keeps the best star result per mission in Prefs, clamping on both read and write.
 */
#include "progress/BestStars.h"

#include <algorithm>

#include "platform/prefs/Prefs.h"

std::string BestStars::Key(int line, int mission) {
    return "stars" + std::to_string(line) + "-" + std::to_string(mission);
}

int BestStars::Get(int line, int mission) {
    return std::clamp(platform::Prefs::GetInt(Key(line, mission), 0), 0, kMost);
}

bool BestStars::Keep(int line, int mission, int stars) {
    stars = std::clamp(stars, 0, kMost);
    // A tie writes nothing, and 0 stars never creates an entry.
    if (stars <= Get(line, mission)) return false;
    platform::Prefs::SetInt(Key(line, mission), stars);
    return true;
}
