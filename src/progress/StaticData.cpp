#include "progress/StaticData.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsBatch.h"
#include "progress/Achievements.h"
#include "progress/BestStars.h"

using platform::Log;
using platform::Prefs;


namespace {

// More entries than the catalogue has trains, so a train added later already finds its tracks.
constexpr std::size_t kUpgradeEntries = 10;

std::vector<TrainInfo> Catalogue() {
    TrainInfo ray(1, 1, 5, "YC-112 Ray");
    ray.bought = true;
    TrainInfo rocket(1, 1, 5, "RR-155 Rocket");
    rocket.price = 5600;
    TrainInfo citizen(1, 1, 5, "CTV-5 Citizen");
    citizen.price = 8700;
    return {ray, rocket, citizen};
}

// A level the shop could never have sold would let it read past the price list.
bool LevelsOnTracks(const TrainInfo& train, std::map<UpgradeType, Upgrade>& tracks) {
    for (UpgradeType type : kUpgradeTypes) {
        const int level = train.upgrade_level.at(type);
        if (level < 0 || level >= static_cast<int>(tracks[type].prices.size())) return false;
    }
    return true;
}

// One row of a line's table; a top speed or time limit of 0 leaves that condition off.
struct MissionRow {
    const char* start;
    const char* finish;
    int reward;
    float top_speed;
    float time_limit;
    bool skip_stations;

    Mission Build() const {
        Mission mission(start, finish, reward);
        mission.max_speed_challenge = top_speed > 0;
        mission.max_speed = top_speed;
        mission.time_limit_challenge = time_limit > 0;
        mission.time_limit = time_limit;
        mission.can_ignore_stations = skip_stations;
        return mission;
    }
};

// The finish of line 1's mission 14 really is "Arbatskaya " with a trailing blank: the station of the
// stored line is named that way.
constexpr std::array<MissionRow, 15> kLine1{{
    {"Kuntsevskaya", "Pionerskaya", 40, 0, 0, false},
    {"Kuntsevskaya", "Pionerskaya", 55, 80, 0, false},
    {"Kuntsevskaya", "Filyovsky Park", 70, 0, 300, true},
    {"Pionerskaya", "Kutuzovskaya", 90, 0, 0, false},
    {"Bagrationovskaya", "Vystavochnaya", 100, 0, 0, false},
    {"Fili", "Kiyevskaya", 110, 0, 0, false},
    {"Studencheskaya", "Mezhdunarodnaya", 120, 50, 0, true},
    {"Studencheskaya", "Mezhdunarodnaya", 130, 0, 120, true},
    {"Mezhdunarodnaya", "Aleksandrovsky Sad", 140, 0, 0, false},
    {"Vystavochnaya", "Smolenskaya", 150, 0, 180, true},
    {"Fili", "Kutuzovskaya", 160, 80, 0, false},
    {"Filyovsky Park", "Studencheskaya", 170, 0, 420, true},
    {"Pionerskaya", "Mezhdunarodnaya", 180, 0, 0, false},
    {"Smolenskaya", "Arbatskaya ", 190, 0, 120, false},
    {"Bagrationovskaya", "Fili", 200, 80, 0, false},
}};

constexpr std::array<MissionRow, 15> kLine2{{
    {"Kiyevskaya", "Prospekt Mira", 130, 0, 0, false},
    {"Krasnopresnenskaya", "Belorusskaya", 140, 60, 0, false},
    {"Novoslobodskaya", "Komsomolskaya", 155, 0, 180, true},
    {"Krasnopresnenskaya", "Komsomolskaya", 170, 0, 0, false},
    {"Komsomolskaya", "Kurskaya", 180, 60, 0, false},
    {"Prospekt Mira", "Dobryninskaya", 190, 0, 0, false},
    {"Kurskaya", "Paveletskaya", 205, 0, 180, true},
    {"Komsomolskaya", "Oktyabrskaya", 210, 0, 480, true},
    {"Kurskaya", "Taganskaya", 220, 70, 0, false},
    {"Kiyevskaya", "Kurskaya", 230, 0, 0, false},
    {"Belorusskaya", "Novoslobodskaya", 240, 0, 60, true},
    {"Novoslobodskaya", "Taganskaya", 250, 0, 360, true},
    {"Krasnopresnenskaya", "Taganskaya", 260, 0, 0, false},
    {"Novoslobodskaya", "Paveletskaya", 270, 0, 0, false},
    {"Prospekt Mira", "Komsomolskaya", 280, 70, 0, true},
}};

constexpr std::array<MissionRow, 15> kLine3{{
    {"Ramenki", "Lomonosovsky Prospekt", 150, 70, 0, false},
    {"Lomonosovsky Prospekt", "Tretyakovskaya", 160, 0, 0, false},
    {"Lomonosovsky Prospekt", "Minskaya", 170, 80, 0, true},
    {"Park Pobedy", "Aviamotornaya", 180, 0, 0, false},
    {"Delovoy Tsentr", "Perovo", 190, 0, 0, false},
    {"Marksistskaya", "Ploshchad Ilyicha", 200, 80, 0, true},
    {"Marksistskaya", "Novogireyevo", 210, 0, 0, false},
    {"Aviamotornaya", "Novogireyevo", 220, 0, 180, true},
    {"Lomonosovsky Prospekt", "Tretyakovskaya", 230, 0, 240, true},
    {"Shosse Entuziastov", "Perovo", 240, 90, 0, true},
    {"Ramenki", "Marksistskaya", 250, 0, 0, false},
    {"Minskaya", "Park Pobedy", 260, 90, 0, true},
    {"Lomonosovsky Prospekt", "Ploshchad Ilyicha", 270, 0, 0, false},
    {"Park Pobedy", "Shosse Entuziastov", 280, 0, 0, false},
    {"Delovoy Tsentr", "Tretyakovskaya", 290, 90, 0, true},
}};

// Read from the briefings. Where a briefing names no start, the run begins where the one before it
// ended, or a few stations short of the finish; "fast" and "as fast as possible" get a countdown that
// leaves a good driver little to spare, and 100 and 110 km/h are beyond the base train: the player
// needs the Engine upgrades by then.
constexpr std::array<MissionRow, 15> kLine4{{
    {"Victoria", "St. James's Park", 170, 0, 65, true},
    {"St. James's Park", "Embankment", 180, 0, 0, false},
    {"Monument", "Temple", 190, 0, 0, false},
    {"Temple", "St. James's Park", 200, 100, 105, true},
    {"St. James's Park", "Cannon Street", 210, 0, 0, false},
    {"Cannon Street", "Tower Hill", 220, 0, 0, false},
    {"Embankment", "Victoria", 230, 100, 0, true},
    {"Temple", "Cannon Street", 240, 0, 115, true},
    {"Monument", "Tower Hill", 250, 0, 60, true},
    {"Manshion House", "Westminster", 260, 0, 180, true},
    {"Westminster", "South Kensington", 270, 110, 125, true},
    {"Cannon Street", "Liverpool Street", 280, 0, 240, true},
    {"Liverpool Street", "Manshion House", 290, 0, 480, true},
    {"South Kensington", "Notting Hill Gate", 300, 110, 100, true},
    {"Victoria", "Temple", 310, 0, 0, false},
}};

constexpr std::array<MissionRow, 10> kLine5{{
    {"La Défense", "La Seine", 200, 0, 60, true},
    {"La Seine", "Pont de Neuilly", 215, 80, 0, false},
    {"Pont de Neuilly", "Maillot", 230, 0, 60, true},
    {"La Seine", "Maillot", 245, 0, 0, false},
    {"Argentine", "Concorde", 260, 0, 0, false},
    {"Concorde", "George V", 275, 0, 85, true},
    {"George V", "Tuileries", 290, 80, 0, true},
    {"Tuileries", "Bastille", 305, 0, 140, true},
    {"Champs-Élysées", "Gare de Lyon", 320, 0, 0, false},
    {"Porte de Vincennes", "Saint-Mandé", 335, 0, 60, true},
}};

// Entry k - 1 is line k.
constexpr std::array<std::span<const MissionRow>, 5> kMissionTables{kLine1, kLine2, kLine3, kLine4, kLine5};

}  // namespace

StaticData::Values::Values(platform::World&) {
    Reset(*this);
}

void StaticData::Reset() {
    Reset(platform::World::CurrentService<Values>());
}

// The one place that knows the process-start values.
void StaticData::Reset(Values& values) {
    values.Loaded = false;
    values.CurrentLevel = 0;
    values.LastLine = 1;
    values.CurrentLine = 1;
    values.SelectedTrain = 0;
    values.Upgrades.clear();
    values.achivments.clear();
    values.best_stars.clear();
    values.missions.clear();
    values.trains = Catalogue();
    DefaultProgress(values);
}

void StaticData::Init() {
    if (Loaded) return;
    InitUpgrades();
    Load();
    Loaded = true;
}

void StaticData::InitUpgrades() {
    Upgrades->assign(kUpgradeEntries, default_upgrade_obj());
}

std::map<UpgradeType, Upgrade> StaticData::default_upgrade_obj() {
    const std::vector<int> prices{30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    const std::vector<float> percent{0, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    // One value more than a player can reach: the last one is never used.
    const std::vector<float> passengers{5, 7, 9, 11, 13, 15, 16, 17, 18, 19, 20};
    return {
        {UpgradeType::Engine, Upgrade{prices, percent}},
        {UpgradeType::Brakes, Upgrade{prices, percent}},
        {UpgradeType::Capacity, Upgrade{prices, passengers}},
    };
}

void StaticData::Load() {
    if (!Prefs::HasKey(_gold)) {
        LoadDefault();
        return;
    }

    LastLevel = StoredCounter(_level, kMissions);
    LastUsLevel = StoredCounter(_usLevel, kMissions);
    LastUkLevel = StoredCounter(_ukLevel, kMissions);
    LastJapLevel = StoredCounter(_japLevel, kMissions);
    LastFourLevel = StoredCounter(_fourLevel, kMissions);
    // Stores written before line 5 had missions have no entry for it: such a player has not started it.
    LastFiveLevel = StoredCounter(_fiveLevel, kMissions);
    LastLine = StoredCounter(_line, LineCount());
    first_time = Prefs::GetInt(_first_time, 1) == 1;

    gold = Prefs::GetInt(_gold, 0);
    if (gold < 0) {
        Log::Warning("StaticData: the saved \"" + std::string(_gold) + "\" is " + std::to_string(gold) +
                     "; coins are never negative, using 0");
        gold = 0;
    }

    // Load may run without Init; the tracks it fills must exist.
    if (Upgrades.size() < trains.size()) InitUpgrades();
    for (std::size_t i = 0; i < trains.size(); ++i) LoadTrain(i);
    Achievements::Load();
    BestStars::Load();
}

int StaticData::StoredCounter(const char* key, int highest) {
    const int stored = Prefs::GetInt(key, 1);
    const int counter = std::clamp(stored, 1, highest);
    if (counter != stored)
        Log::Warning("StaticData: the saved \"" + std::string(key) + "\" is " + std::to_string(stored) +
                     ", outside 1 to " + std::to_string(highest) + "; using " + std::to_string(counter));
    return counter;
}

void StaticData::LoadTrain(std::size_t index) {
    const std::string key = _train + std::to_string(index);
    TrainInfo& train = trains[index];
    std::map<UpgradeType, Upgrade>& tracks = Upgrades[index];

    TrainInfo read = train;
    const bool stored = Prefs::HasKey(key);
    const std::string text = Prefs::GetString(key, "");
    if (stored && read.LoadFromStr(text) && LevelsOnTracks(read, tracks)) {
        train = std::move(read);
    } else {
        const std::string problem =
            stored ? "the saved \"" + key + "\" is \"" + Log::Excerpt(text) +
                         "\", not Engine,Brakes,Capacity levels the shop sells and True or False"
                   : "there is no saved \"" + key + "\"";
        Log::Warning("StaticData: " + problem + "; using the default \"" + train.SaveInStr() + "\"");
    }

    for (UpgradeType type : kUpgradeTypes) tracks[type].level = train.upgrade_level[type];
}

void StaticData::LoadDefault() {
    DefaultProgress(platform::World::CurrentService<Values>());
    Save();
}

void StaticData::DefaultProgress(Values& values) {
    values.LastLevel = 1;
    values.LastUsLevel = 1;
    values.LastUkLevel = 1;
    values.LastJapLevel = 1;
    values.LastFourLevel = 1;
    values.LastFiveLevel = 1;
    values.gold = 0;
    values.first_time = true;
}

void StaticData::Save() {
    // One batch: a save cut short by a crash must never keep new coins beside an old unlock counter.
    platform::PrefsBatch batch;
    batch.SetInt(_gold, gold);
    batch.SetInt(_level, LastLevel);
    batch.SetInt(_usLevel, LastUsLevel);
    batch.SetInt(_ukLevel, LastUkLevel);
    batch.SetInt(_japLevel, LastJapLevel);
    batch.SetInt(_fourLevel, LastFourLevel);
    batch.SetInt(_fiveLevel, LastFiveLevel);
    batch.SetInt(_line, LastLine);
    batch.SetInt(_first_time, first_time ? 1 : 0);
    for (std::size_t i = 0; i < trains.size(); ++i)
        batch.SetString(_train + std::to_string(i), trains[i].SaveInStr());
    Achievements::Save(batch);
    BestStars::Save(batch);
    Prefs::Write(batch);
}

void StaticData::SetMissions() {
    if (CurrentLine < 1 || CurrentLine > static_cast<int>(kMissionTables.size())) return;
    std::vector<Mission> table;
    for (const MissionRow& row : kMissionTables[CurrentLine - 1]) table.push_back(row.Build());
    missions = std::move(table);
}

Mission& StaticData::GetMission(int ID) {
    if (ID >= 1 && ID <= static_cast<int>(missions.size())) return missions[ID - 1];

    Log::Warning("StaticData: the mission table (line " + std::to_string(CurrentLine) +
                 ") holds no mission " + std::to_string(ID) + "; using an empty mission");
    // Handed out by reference like the real records, so a caller that writes into it must not leave
    // its change for the next caller.
    Mission& none = platform::World::CurrentService<Values>().none;
    none = Mission("", "", 0);
    return none;
}

int StaticData::LineCount() {
    return static_cast<int>(kMissionTables.size());
}

int* StaticData::MissionCounter(int line) {
    switch (line) {
        case 1:
            return &LastUsLevel;
        case 2:
            return &LastUkLevel;
        case 3:
            return &LastJapLevel;
        case 4:
            return &LastFourLevel;
        case 5:
            return &LastFiveLevel;
        default:
            return nullptr;
    }
}
