#include "progress/Achievements.h"

#include <algorithm>
#include <climits>
#include <sstream>

#include "platform/prefs/Prefs.h"
#include "progress/StaticData.h"

using platform::Prefs;

namespace {

// Tuned so a new player earns the first level of most within a few runs: line 1's first mission
// pays 40 coins and calls at three stations, the base train tops out near 90 km/h. Every train of the
// catalogue has the same base speed, so the fastest reaches 135 km/h with its whole Engine track:
// speed lover's top level asks for the last upgrades but not for more than the train can do.
const std::array<Achievements::Rule, 5> kRules{{
    {Achievements::kSpeedLover, "Speed lover", "Reach %d km/h in one run", {80, 110, 130}, "Top speed", " km/h"},
    {Achievements::kCarefulDriver, "Careful driver", "Win %d mission%s without a penalty", {3, 10, 25}, "Clean wins", ""},
    {Achievements::kMoneyMaker, "Money maker", "Earn %d coin%s in total", {500, 2500, 10000}, "Coins", ""},
    {Achievements::kOnTarget, "On target", "Make %d PERFECT stop%s", {1, 10, 30}, "PERFECT stops", ""},
    {Achievements::kStationCollector, "Station collector", "Call at %d different station%s", {5, 15, 30}, "Stations", ""},
}};

// Station names never hold a line break, so one per line reads back exactly.
constexpr char kSeenSeparator = '\n';

}  // namespace

const std::array<Achievements::Rule, 5>& Achievements::Rules() {
    return kRules;
}

const Achievements::Rule* Achievements::Find(const std::string& key) {
    for (const Rule& rule : kRules)
        if (key == rule.key) return &rule;
    return nullptr;
}

std::string Achievements::Description(const Rule& rule, int level) {
    std::string text = rule.description;
    const std::size_t at = text.find("%d");
    const int index = std::clamp(level, 1, kLevels) - 1;
    const int count = rule.thresholds[index];
    if (at != std::string::npos) text.replace(at, 2, std::to_string(count));
    // The noun after the count is one "%s": plural unless the count is one.
    if (const std::size_t s = text.find("%s"); s != std::string::npos) {
        if (count == 1)
            text.erase(s, 2);
        else
            text.replace(s, 2, 1, 's');
    }
    return text;
}

std::string Achievements::Progress(const Rule& rule, const Achivment& record) {
    std::string text = std::string(rule.counted) + " " + std::to_string(record.count);
    const int level = std::clamp(record.level, 0, kLevels);
    if (level < kLevels) text += " / " + std::to_string(rule.thresholds[static_cast<size_t>(level)]);
    return text + rule.unit;
}

Achievements::Earned Achievements::Reach(const std::string& key, int value) {
    Achivment& record = StaticData::achivments[key];
    // A tie or a lower value returns before Update, since an unchanged best can earn nothing new.
    if (value <= record.count) return {};
    record.count = value;
    return Update(key, record);
}

Achievements::Earned Achievements::Add(const std::string& key, int amount) {
    if (amount <= 0) return {};
    Achivment& record = StaticData::achivments[key];
    // The sum is made in long long because int overflow is undefined; a total near INT_MAX stops
    // there instead of turning negative.
    record.count =
        static_cast<int>(std::min<long long>(static_cast<long long>(record.count) + amount, INT_MAX));
    return Update(key, record);
}

Achievements::Earned Achievements::Collect(const std::string& key, const std::string& name) {
    Achivment& record = StaticData::achivments[key];
    // The set's insert reports whether the name is new, so a repeated station changes nothing.
    // Empty names are refused because Load drops empty lines.
    if (name.empty() || !record.seen.insert(name).second) return {};
    record.count = static_cast<int>(record.seen.size());
    return Update(key, record);
}

Achievements::Earned Achievements::Update(const std::string& key, Achivment& record) {
    const Rule* rule = Find(key);
    if (!rule) return {};
    // With thresholds 1, 10 and 30, a count of 10 gives level 2. If the record already holds level
    // 2 or more, nothing is earned, so levels never go down here.
    int level = 0;
    while (level < kLevels && record.count >= rule->thresholds[level]) ++level;
    if (level <= record.level) return {};
    // A count that jumps past two thresholds at once earns the higher level only: one pop-up.
    record.level = level;
    return {key, level};
}

std::string Achievements::StoreKey(const Rule& rule) {
    return std::string("achievement ") + rule.key;
}

void Achievements::Load() {
    for (const Rule& rule : kRules) {
        const std::string key = StoreKey(rule);
        Achivment record;
        record.level = std::clamp(Prefs::GetInt(key + " level", 0), 0, kLevels);
        record.count = std::max(Prefs::GetInt(key + " count", 0), 0);
        std::istringstream seen(Prefs::GetString(key + " seen", ""));
        for (std::string name; std::getline(seen, name, kSeenSeparator);)
            if (!name.empty()) record.seen.insert(name);
        // The names outrank the stored count: 5 names beside a count of 7 load as 5.
        if (!record.seen.empty()) record.count = static_cast<int>(record.seen.size());
        StaticData::achivments[rule.key] = std::move(record);
    }
}

void Achievements::Save(platform::PrefsBatch& batch) {
    for (const Rule& rule : kRules) {
        const auto found = StaticData::achivments.find(rule.key);
        if (found == StaticData::achivments.end()) continue;
        const Achivment& record = found->second;
        const std::string key = StoreKey(rule);
        batch.SetInt(key + " level", record.level);
        batch.SetInt(key + " count", record.count);
        // Without names no entry is added, which Load reads back as an empty set.
        if (record.seen.empty()) continue;
        std::string seen;
        for (const std::string& name : record.seen) seen += name + kSeenSeparator;
        batch.SetString(key + " seen", seen);
    }
}
