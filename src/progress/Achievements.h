#pragma once
#include <array>
#include <string>

#include "platform/prefs/PrefsBatch.h"
#include "progress/Achivment.h"

// The award rules of the five achievements and the counters behind them, kept in
// StaticData::achivments and written with the rest of the progress. Each level is earned once.
class Achievements {
public:
    Achievements() = delete;

    static constexpr const char* kSpeedLover = "speed lover";
    static constexpr const char* kCarefulDriver = "careful driver";
    static constexpr const char* kMoneyMaker = "money maker";
    static constexpr const char* kOnTarget = "on target";
    static constexpr const char* kStationCollector = "station collector";

    struct Rule {
        const char* key;
        const char* name;
        // "%d" stands for the level's threshold, "%s" for the plural ending of the noun it counts.
        const char* description;
        // The count that earns levels 1, 2 and 3.
        std::array<int, 3> thresholds;
        // What is counted and its unit, as the achievements page names them ("PERFECT stops", "").
        const char* counted;
        const char* unit;
    };
    static constexpr int kLevels = 3;
    static const std::array<Rule, 5>& Rules();
    static const Rule* Find(const std::string& key);
    static std::string Description(const Rule& rule, int level);
    // How far the player has come towards the next level: "PERFECT stops 4 / 10"; once every level is
    // earned, the count alone.
    static std::string Progress(const Rule& rule, const Achivment& record);

    // What a report earned: the new level, or 0 when none.
    struct Earned {
        std::string key;
        int level = 0;
    };
    // A record of one run: the count keeps the best value seen.
    static Earned Reach(const std::string& key, int value);
    // A running total.
    static Earned Add(const std::string& key, int amount);
    // A count of different names: `name` counts the first time only.
    static Earned Collect(const std::string& key, const std::string& name);

    // Every rule's record from the store; a missing entry is a rule not started.
    static void Load();
    // Into the batch of the rest of the progress, so one write holds both.
    static void Save(platform::PrefsBatch& batch);

private:
    static Earned Update(const std::string& key, Achivment& record);
    static std::string StoreKey(const Rule& rule);
};
