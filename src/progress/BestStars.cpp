/*
 * Keeps the highest star count per mission in a map keyed by line and mission, where a missing
 * entry means 0. Keep changes memory only; Save adds the entries to a batch that its caller
 * writes.
 */
#include "progress/BestStars.h"

#include <algorithm>

#include "platform/prefs/Prefs.h"
#include "progress/StaticData.h"

std::string BestStars::Key(int line, int mission) {
    return "stars" + std::to_string(line) + "-" + std::to_string(mission);
}

int BestStars::Get(int line, int mission) {
    const auto found = StaticData::best_stars.find({line, mission});
    return found == StaticData::best_stars.end() ? 0 : found->second;
}

bool BestStars::Beats(int line, int mission, int stars) {
    // Clamping comes first: 5 stars against a best of 3 become 3 > 3, false. A tie or 0 stars
    // never beats.
    return std::clamp(stars, 0, kMost) > Get(line, mission);
}

bool BestStars::Keep(int line, int mission, int stars) {
    if (!Beats(line, mission, stars)) return false;
    StaticData::best_stars[{line, mission}] = std::clamp(stars, 0, kMost);
    return true;
}

void BestStars::Load() {
    StaticData::best_stars.clear();
    // Zeros are not inserted, as Get reads absence as 0.
    for (int line = 1; line <= StaticData::LineCount(); ++line)
        for (int mission = 1; mission <= StaticData::kMissions; ++mission)
            if (const int stars = std::clamp(platform::Prefs::GetInt(Key(line, mission), 0), 0, kMost))
                StaticData::best_stars[{line, mission}] = stars;
}

void BestStars::Save(platform::PrefsBatch& batch) {
    for (const auto& [mission, stars] : StaticData::best_stars)
        batch.SetInt(Key(mission.first, mission.second), stars);
}
