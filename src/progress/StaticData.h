#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WorldField.h"
#include "platform/prefs/Setting.h"
#include "progress/Achivment.h"
#include "progress/Mission.h"
#include "progress/TrainInfo.h"
#include "progress/Upgrade.h"
#include "progress/UpgradeType.h"

// Player progress, the train catalogue with its upgrade tracks and the current line's missions, for the
// whole run: scenes come and go, this stays, and it is the only code that touches the progress
// entries of the settings store. The values are the current world's (each run has its own); the
// names below read and write them like static fields. The world's thread only.
//
// Whoever changes coins, unlock counters or purchases calls Save right after; Save does not flush, the
// store keeps its own policy. Line and mission numbers are 1-based; mission 0 is free ride.
class StaticData {
public:
    StaticData() = delete;

    // Control layout of the driving scene: 1 = arcade, anything else = hardcore. Owned by the settings
    // screens, not by Save and Load.
    static constexpr platform::Setting<int> contols{"controls", 1};
    // The range of the unlock counters, from 1.
    static constexpr int kMissions = 15;

    // The fields, as a world holds them; a new world's are those of a new process (see Reset).
    struct Values {
        explicit Values(platform::World&);
        bool Loaded = false;
        int LastLevel = 0;
        int LastUsLevel = 0;
        int LastUkLevel = 0;
        int LastJapLevel = 0;
        int LastFourLevel = 0;
        int LastFiveLevel = 0;
        int CurrentLevel = 0;
        int LastLine = 0;
        int CurrentLine = 0;
        int SelectedTrain = 0;
        int gold = 0;
        bool first_time = false;
        std::vector<std::map<UpgradeType, Upgrade>> Upgrades;
        std::map<std::string, Achivment> achivments;
        std::map<std::pair<int, int>, int> best_stars;
        std::vector<Mission> missions;
        std::vector<TrainInfo> trains;
        // What GetMission hands out for a number the table lacks.
        Mission none{"", "", 0};
    };

    static constexpr platform::WorldField<Values, &Values::Loaded> Loaded{};
    // Stored and reloaded only; nothing in play depends on it.
    static constexpr platform::WorldField<Values, &Values::LastLevel> LastLevel{};
    // Unlock counters (highest mission unlocked) of lines 1 to 5.
    static constexpr platform::WorldField<Values, &Values::LastUsLevel> LastUsLevel{};
    static constexpr platform::WorldField<Values, &Values::LastUkLevel> LastUkLevel{};
    static constexpr platform::WorldField<Values, &Values::LastJapLevel> LastJapLevel{};
    static constexpr platform::WorldField<Values, &Values::LastFourLevel> LastFourLevel{};
    static constexpr platform::WorldField<Values, &Values::LastFiveLevel> LastFiveLevel{};
    // Run choice, never stored.
    static constexpr platform::WorldField<Values, &Values::CurrentLevel> CurrentLevel{};
    // Highest line unlocked.
    static constexpr platform::WorldField<Values, &Values::LastLine> LastLine{};
    static constexpr platform::WorldField<Values, &Values::CurrentLine> CurrentLine{};
    // Index into trains; never stored, so every process starts with train 0.
    static constexpr platform::WorldField<Values, &Values::SelectedTrain> SelectedTrain{};
    // Never negative.
    static constexpr platform::WorldField<Values, &Values::gold> gold{};
    // Stored and reloaded only; nothing clears it.
    static constexpr platform::WorldField<Values, &Values::first_time> first_time{};
    // Entry i holds the tracks of train i.
    static constexpr platform::WorldField<Values, &Values::Upgrades> Upgrades{};
    // By achievement key (Achievements holds the rules); stored with the rest of the progress.
    static constexpr platform::WorldField<Values, &Values::achivments> achivments{};
    // The most stars won on each mission, by (line, mission); BestStars reads and keeps them.
    static constexpr platform::WorldField<Values, &Values::best_stars> best_stars{};
    // The table of the line chosen last with a table (SetMissions); entry k - 1 is mission k.
    static constexpr platform::WorldField<Values, &Values::missions> missions{};
    // Index = train number.
    static constexpr platform::WorldField<Values, &Values::trains> trains{};

    // The first call builds the upgrade tracks and loads (or creates) the saved progress; later calls
    // keep what is in memory.
    static void Init();
    static void InitUpgrades();
    // A fresh map each call, so no two trains ever share a track.
    static std::map<UpgradeType, Upgrade> default_upgrade_obj();
    // Without a "gold" entry there is no saved progress: the defaults are created and saved. An entry
    // missing beside "gold" (a file from an older tool) reads as a first start would have written it; a
    // counter outside its range (1 to kMissions, "line" 1 to LineCount) is brought into it, and a train entry
    // that does not read back keeps the train's current values, each with a warning; the next Save
    // writes them whole again.
    static void Load();
    // Counters to 1, no coins, first_time set, then Save; LastLine, trains and tracks stay as they are.
    static void LoadDefault();
    // One all-or-nothing write of the whole progress (coins, counters, trains, first_time, achievements,
    // best stars); a store that refuses it keeps it waiting (Prefs::Write).
    static void Save();

    // Builds the table of CurrentLine when that line has one (1 to 5); otherwise the table in place stays.
    static void SetMissions();
    // The record itself, not a copy. A number the table does not hold gets a warning and an empty record
    // (no stations, no reward) that no later call sees changed.
    static Mission& GetMission(int ID);
    // Lines with a mission table: 1 to this.
    static int LineCount();
    // The newest unlocked mission of lines 1 to 5 (LastUsLevel ...); later lines have none (nullptr).
    static int* MissionCounter(int line);

    // Every field back to the value a new process starts with: for runs and tests that need a fresh
    // process without starting one. The settings store is left alone.
    static void Reset();

private:
    static void Reset(Values& values);
    // The unlock counters, coins and first-start flag of a new player.
    static void DefaultProgress(Values& values);
    static constexpr const char* _gold = "gold";
    static constexpr const char* _level = "level";
    static constexpr const char* _usLevel = "usLevel";
    // The stored names do not follow the fields: "gerLevel" holds line 2, "ukLevel" line 3.
    static constexpr const char* _ukLevel = "gerLevel";
    static constexpr const char* _japLevel = "ukLevel";
    static constexpr const char* _fourLevel = "fourLevel";
    static constexpr const char* _fiveLevel = "fiveLevel";
    static constexpr const char* _first_time = "first time";
    static constexpr const char* _line = "line";
    // Followed by the decimal train index.
    static constexpr const char* _train = "Train";

    static void LoadTrain(std::size_t index);
    static int StoredCounter(const char* key, int highest);
};
