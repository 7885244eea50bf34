/*
 * Checks the player's progress in StaticData: its state in a new process, the defaults a first
 * start stores, and how stored entries are read, limited to their range or replaced. Most tests
 * follow one path: Init fills the static fields, the test changes a field or a Prefs entry, and
 * StartNewProcess drops the memory and loads again from the store. Train levels exist twice, in
 * the train's upgrade_level, which is saved as text, and in the Upgrades tracks, which loading
 * fills from it. Since the fields are static, the order of Init, change, Save and restart decides
 * what each check sees.
 */
#include "progress/StaticData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "support/ProgressFixture.h"

namespace {

using enum UpgradeType;
using platform::LogLevel;
using platform::Prefs;

class StaticDataTest : public ProgressTest {
protected:
    // Upgrades is empty until Init or Load has built it and the index is not checked, so call this
    // only after one of them.
    static int TrackLevel(std::size_t train, UpgradeType type) {
        return StaticData::Upgrades[train][type].level;
    }
};

// Runs without Init, so it sees the bare static values: the three trains are there, while tracks,
// missions and achievements are still empty.
TEST_F(StaticDataTest, ProcessStartsWithTheCatalogueAndNoChoice) {
    EXPECT_FALSE(StaticData::Loaded);
    EXPECT_EQ(StaticData::CurrentLevel, 0);
    EXPECT_EQ(StaticData::CurrentLine, 1);
    EXPECT_EQ(StaticData::SelectedTrain, 0);
    EXPECT_TRUE(StaticData::Upgrades.empty());
    EXPECT_TRUE(StaticData::missions.empty());
    EXPECT_TRUE(StaticData::achivments.empty());

    const struct {
        const char* name;
        int price;
        bool bought;
    } catalogue[] = {{"YC-112 Ray", 0, true}, {"RR-155 Rocket", 5600, false}, {"CTV-5 Citizen", 8700, false}};
    // Stops the test on a different size, because the loop indexes both lists together.
    ASSERT_EQ(StaticData::trains.size(), std::size(catalogue));
    for (std::size_t i = 0; i < std::size(catalogue); ++i) {
        const TrainInfo& train = StaticData::trains[i];
        EXPECT_EQ(train.trainName, catalogue[i].name);
        EXPECT_EQ(train.price, catalogue[i].price);
        EXPECT_EQ(train.bought, catalogue[i].bought);
        EXPECT_EQ(train.base_val, (std::map<UpgradeType, float>{{Engine, 1}, {Brakes, 1}, {Capacity, 5}}));
    }
}

TEST_F(StaticDataTest, FirstStartSavesACompleteSetOfDefaults) {
    StaticData::Init();

    const struct {
        const char* key;
        int value;
    } ints[] = {{"gold", 0},      {"level", 1},     {"usLevel", 1}, {"gerLevel", 1},  {"ukLevel", 1},
                {"fourLevel", 1}, {"fiveLevel", 1}, {"line", 1},    {"first time", 1}};
    for (const auto& entry : ints) {
        ASSERT_TRUE(Prefs::HasKey(entry.key)) << entry.key;
        EXPECT_EQ(Prefs::GetInt(entry.key, -1), entry.value) << entry.key;
    }
    // A train is stored as its engine, brakes and capacity levels followed by the bought flag.
    // Only the first train starts as bought.
    EXPECT_EQ(Prefs::GetString("Train0"), "0,0,0,True");
    EXPECT_EQ(Prefs::GetString("Train1"), "0,0,0,False");
    EXPECT_EQ(Prefs::GetString("Train2"), "0,0,0,False");
    EXPECT_FALSE(Prefs::HasKey("Train3"));
    // A first start leaves the controls out of the store.
    EXPECT_FALSE(StaticData::contols.IsStored());

    EXPECT_TRUE(StaticData::Loaded);
    EXPECT_EQ(StaticData::gold, 0);
    EXPECT_TRUE(StaticData::first_time);
    // Ten sets of tracks are built although the catalogue has three trains, so more sets than
    // trains is normal.
    EXPECT_EQ(StaticData::Upgrades.size(), 10u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(StaticDataTest, SecondInitKeepsWhatChangedInMemory) {
    StaticData::Init();
    StaticData::gold = 500;
    StaticData::LastUsLevel = 4;
    // The store now disagrees with memory: an Init that loaded again would bring back 9 coins
    // instead of 500.
    Prefs::SetInt("gold", 9);

    StaticData::Init();

    EXPECT_EQ(StaticData::gold, 500);
    EXPECT_EQ(StaticData::LastUsLevel, 4);
}

TEST_F(StaticDataTest, SavedProgressComesBackInANewProcessButTheTrainChoiceDoesNot) {
    StaticData::Init();
    StaticData::gold = 1234;
    StaticData::LastLevel = 2;
    StaticData::LastUsLevel = 3;
    StaticData::LastUkLevel = 4;
    StaticData::LastJapLevel = 5;
    StaticData::LastFourLevel = 6;
    StaticData::LastFiveLevel = 8;
    StaticData::LastLine = 3;
    StaticData::first_time = false;
    StaticData::trains[2].bought = true;
    StaticData::trains[2].upgrade_level = {{Engine, 9}, {Brakes, 1}, {Capacity, 4}};
    // These three belong to the running session. They are set away from their start values so that
    // the checks after the restart can tell a reset from a value that was carried over.
    StaticData::SelectedTrain = 2;
    StaticData::CurrentLine = 3;
    StaticData::CurrentLevel = 7;
    StaticData::Save();

    StartNewProcess();

    EXPECT_EQ(StaticData::gold, 1234);
    EXPECT_EQ(StaticData::LastLevel, 2);
    EXPECT_EQ(StaticData::LastUsLevel, 3);
    EXPECT_EQ(StaticData::LastUkLevel, 4);
    EXPECT_EQ(StaticData::LastJapLevel, 5);
    EXPECT_EQ(StaticData::LastFourLevel, 6);
    EXPECT_EQ(StaticData::LastFiveLevel, 8);
    EXPECT_EQ(StaticData::LastLine, 3);
    EXPECT_FALSE(StaticData::first_time);
    EXPECT_TRUE(StaticData::trains[2].bought);
    EXPECT_FALSE(StaticData::trains[1].bought);
    // Read from the tracks and not from the train, so this also covers the copy made while
    // loading.
    EXPECT_EQ(TrackLevel(2, Engine), 9);
    EXPECT_EQ(TrackLevel(2, Brakes), 1);
    EXPECT_EQ(TrackLevel(2, Capacity), 4);
    EXPECT_EQ(StaticData::SelectedTrain, 0);
    EXPECT_EQ(StaticData::CurrentLine, 1);
    EXPECT_EQ(StaticData::CurrentLevel, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(StaticDataTest, EachStoredCounterFeedsItsOwnField) {
    // "gerLevel" and "ukLevel" do not follow the field names: line 2 and line 3.
    const struct {
        const char* key;
        int* field;
    } cases[] = {{"gold", &StaticData::gold},
                 {"level", &StaticData::LastLevel},
                 {"usLevel", &StaticData::LastUsLevel},
                 {"gerLevel", &StaticData::LastUkLevel},
                 {"ukLevel", &StaticData::LastJapLevel},
                 {"fourLevel", &StaticData::LastFourLevel},
                 {"fiveLevel", &StaticData::LastFiveLevel},
                 {"line", &StaticData::LastLine}};
    for (const auto& c : cases) {
        // The first restart fills the emptied store with a full set of defaults; one entry is then
        // changed, and the second restart reads it. Without the first one, the other entries would
        // be missing instead of holding their defaults.
        Prefs::DeleteAll();
        StartNewProcess();
        Prefs::SetInt(c.key, 3);

        StartNewProcess();

        for (const auto& other : cases) {
            // Each field other than the one under test must still have its default, 0 for coins
            // and 1 for counters, so two keys swapped by mistake fail here.
            const int unchanged = other.field == &StaticData::gold ? 0 : 1;
            EXPECT_EQ(*other.field, other.field == c.field ? 3 : unchanged) << c.key << " -> " << other.key;
        }
    }
}

TEST_F(StaticDataTest, StoredCountersOutsideTheirRangeAreBroughtIntoIt) {
    // Mission counters are held between 1 and 15 and the line between 1 and LineCount(): 16 reads
    // as 15, and -5 as 1. The smallest int is written as a subtraction because 2147483648 does not
    // fit an int.
    const struct {
        const char* key;
        int stored;
        int* field;
        int read;
    } cases[] = {{"line", 2147483647, &StaticData::LastLine, StaticData::LineCount()},
                 {"line", 0, &StaticData::LastLine, 1},
                 {"line", -5, &StaticData::LastLine, 1},
                 {"usLevel", 16, &StaticData::LastUsLevel, 15},
                 {"gerLevel", -2147483647 - 1, &StaticData::LastUkLevel, 1},
                 {"ukLevel", 15, &StaticData::LastJapLevel, 15},
                 {"fourLevel", 1000, &StaticData::LastFourLevel, 15},
                 {"level", 0, &StaticData::LastLevel, 1}};
    for (const auto& c : cases) {
        Prefs::DeleteAll();
        StartNewProcess();
        Prefs::SetInt(c.key, c.stored);
        // Cleared after the setup restart, so that only warnings from reading the changed entry
        // are counted.
        log.Clear();

        StartNewProcess();

        EXPECT_EQ(*c.field, c.read) << c.key << " " << c.stored;
        // A warning is due only where the value had to be moved: 15 is the upper bound itself and
        // passes silently, 16 gives one.
        EXPECT_EQ(log.Count(LogLevel::Warning, c.key), c.read == c.stored ? 0 : 1)
            << c.key << " " << c.stored;
    }
}

TEST_F(StaticDataTest, AHugeStoredTrainStringIsQuotedShortInTheLog) {
    StaticData::Init();
    Prefs::SetString("Train1", std::string(5'000'000, '9'));
    log.Clear();

    StartNewProcess();

    ASSERT_EQ(log.Count(LogLevel::Warning, "\"Train1\""), 1);
    // The entry is five million characters long, yet each log line must stay under 400; the byte
    // count checked below stands in for the part left out.
    for (const auto& line : log.lines()) EXPECT_LT(line.text.size(), 400u);
    EXPECT_TRUE(log.Contains("(5000000 bytes)"));
}

// Any number but 1 reads as false, so 2 and -1 are not taken as true the way a plain conversion to
// bool would.
TEST_F(StaticDataTest, FirstTimeReadsTrueOnlyForExactlyOne) {
    const struct {
        int stored;
        bool first_time;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        StartNewProcess();
        Prefs::SetInt("first time", c.stored);
        StartNewProcess();
        EXPECT_EQ(StaticData::first_time, c.first_time) << c.stored;
    }
}

TEST_F(StaticDataTest, StoredTrainLevelsReachTheUpgradeTracks) {
    StaticData::Init();
    // The flag is accepted in lower case here, although saving writes it as "True".
    Prefs::SetString("Train1", "3,0,9,true");

    StartNewProcess();

    const TrainInfo& rocket = StaticData::trains[1];
    EXPECT_EQ(rocket.upgrade_level, (std::map<UpgradeType, int>{{Engine, 3}, {Brakes, 0}, {Capacity, 9}}));
    EXPECT_TRUE(rocket.bought);
    EXPECT_EQ(TrackLevel(1, Engine), 3);
    EXPECT_EQ(TrackLevel(1, Brakes), 0);
    EXPECT_EQ(TrackLevel(1, Capacity), 9);
    EXPECT_EQ(StaticData::Upgrades[1][Capacity].Value(), 19.0f);
    // The neighbouring trains stay at level 0, so the levels went to the train named by the key
    // and to no other.
    EXPECT_EQ(TrackLevel(0, Capacity), 0);
    EXPECT_EQ(TrackLevel(2, Engine), 0);
}

// The entry is taken whole or not at all: one bad part, as in "3,x,9,true", also discards the good
// levels 3 and 9 and the bought flag.
TEST_F(StaticDataTest, UnreadableTrainEntryKeepsTheCatalogueTrainAndIsRewrittenWhole) {
    using Stored = std::variant<std::monostate, std::string, int>;  // monostate: no entry at all
    // The cases cover no entry, empty text, too few and too many parts, a flag or level that
    // cannot be read, levels just outside 0 to 9, and an entry stored as a number.
    const Stored cases[] = {Stored{},
                            std::string(""),
                            std::string("3,0,9"),
                            std::string("3,0,9,yes"),
                            std::string("3,x,9,true"),
                            std::string("3,0,9,true,1"),
                            std::string("10,0,0,true"),
                            std::string("0,0,-1,true"),
                            7};
    for (const Stored& stored : cases) {
        // The restart writes a complete default store first, so "Train1" is the only entry that
        // can cause a warning.
        Prefs::DeleteAll();
        StartNewProcess();
        if (const auto* text = std::get_if<std::string>(&stored)) Prefs::SetString("Train1", *text);
        if (const auto* number = std::get_if<int>(&stored)) Prefs::SetInt("Train1", *number);
        if (std::holds_alternative<std::monostate>(stored)) Prefs::DeleteKey("Train1");
        log.Clear();

        StartNewProcess();

        const std::string shown =
            std::holds_alternative<std::string>(stored) ? std::get<std::string>(stored) : "";
        EXPECT_EQ(log.Count(LogLevel::Warning, "\"Train1\""), 1) << shown;
        EXPECT_EQ(log.Count(LogLevel::Warning, "\"0,0,0,False\""), 1) << shown;
        // One warning in total, together with the two counts above, means that a single message
        // names both the key and the text used in its place.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << shown;
        EXPECT_FALSE(StaticData::trains[1].bought) << shown;
        EXPECT_EQ(StaticData::trains[1].SaveInStr(), "0,0,0,False") << shown;
        for (UpgradeType type : kUpgradeTypes) EXPECT_EQ(TrackLevel(1, type), 0) << shown;

        // Loading repairs memory; the next save then replaces the bad entry in the store.
        StaticData::Save();
        EXPECT_EQ(Prefs::GetString("Train1"), "0,0,0,False") << shown;
    }
}

TEST_F(StaticDataTest, EntriesMissingBesideGoldReadAsAFirstStartWroteThem) {
    // A save cut short after its first write leaves "gold" alone in the store.
    Prefs::SetInt("gold", 50);

    // With "gold" present this does not count as a first start, so the 50 coins stay and only the
    // gaps are filled with defaults.
    StaticData::Init();

    EXPECT_EQ(StaticData::gold, 50);
    for (int counter : std::initializer_list<int>{StaticData::LastLevel, StaticData::LastUsLevel, StaticData::LastUkLevel, StaticData::LastJapLevel,
          StaticData::LastFourLevel, StaticData::LastFiveLevel, StaticData::LastLine}) {
        EXPECT_EQ(counter, 1);
    }
    EXPECT_TRUE(StaticData::first_time);
    EXPECT_TRUE(StaticData::trains[0].bought);
    // The missing trains are reported along with the text used for them, and that text follows the
    // catalogue: "Train0" is still bought.
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Train0\""), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"0,0,0,True\""), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Train2\""), 1);
}

// Stores written before line 5 had its own counter hold everything but "fiveLevel".
TEST_F(StaticDataTest, AStoreFromBeforeLineFiveStartsThatLineAtItsFirstMission) {
    StaticData::Init();
    StaticData::gold = 900;
    StaticData::LastFourLevel = 10;
    StaticData::LastLine = 5;
    StaticData::Save();
    // Removing the key after a full save leaves a store that differs from a current one in this
    // entry alone.
    Prefs::DeleteKey("fiveLevel");

    StartNewProcess();

    EXPECT_EQ(StaticData::gold, 900);
    EXPECT_EQ(StaticData::LastFourLevel, 10);
    EXPECT_EQ(StaticData::LastLine, 5);
    EXPECT_EQ(StaticData::LastFiveLevel, 1);
    // Unlike a missing train entry, this gap is expected and gives no warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    StaticData::Save();
    EXPECT_EQ(Prefs::GetInt("fiveLevel", -1), 1);
}

TEST_F(StaticDataTest, NegativeStoredGoldReadsAsNoCoins) {
    StaticData::Init();
    Prefs::SetInt("gold", -40);

    StartNewProcess();

    EXPECT_EQ(StaticData::gold, 0);
    // The correction is logged under the key's name, once.
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"gold\""), 1);
}

TEST_F(StaticDataTest, ErasingTheStoreKeepsMemoryAndANewProcessStartsOver) {
    StaticData::Init();
    StaticData::gold = 300;
    StaticData::LastUkLevel = 8;
    StaticData::trains[1].bought = true;
    StaticData::trains[1].upgrade_level[Engine] = 2;
    StaticData::Save();

    Prefs::DeleteAll();
    // Progress is already loaded, so this Init neither reads the empty store nor resets memory.
    // The save after it writes everything back, the bought train with engine level 2 included.
    StaticData::Init();
    EXPECT_EQ(StaticData::gold, 300);
    StaticData::Save();
    EXPECT_EQ(Prefs::GetInt("gold"), 300);
    EXPECT_EQ(Prefs::GetString("Train1"), "2,0,0,True");

    // This time no save follows the erasure, so the restart finds nothing and begins with the
    // defaults.
    Prefs::DeleteAll();
    StartNewProcess();
    EXPECT_EQ(StaticData::gold, 0);
    EXPECT_EQ(StaticData::LastUkLevel, 1);
    EXPECT_TRUE(StaticData::trains[0].bought);
    EXPECT_FALSE(StaticData::trains[1].bought);
    EXPECT_EQ(TrackLevel(1, Engine), 0);
}

TEST_F(StaticDataTest, LoadDefaultResetsProgressButNotLineTrainsOrTracks) {
    StaticData::Init();
    StaticData::gold = 900;
    StaticData::LastJapLevel = 6;
    StaticData::first_time = false;
    StaticData::LastLine = 3;
    StaticData::trains[2].bought = true;
    // Changed in the track only; the train's own upgrade_level is left alone.
    StaticData::Upgrades[0][Engine].level = 2;

    StaticData::LoadDefault();

    EXPECT_EQ(StaticData::gold, 0);
    EXPECT_EQ(StaticData::LastJapLevel, 1);
    EXPECT_TRUE(StaticData::first_time);
    EXPECT_EQ(StaticData::LastLine, 3);
    EXPECT_TRUE(StaticData::trains[2].bought);
    EXPECT_EQ(TrackLevel(0, Engine), 2);
    // LoadDefault also saves: the reset coins reach the store together with the line and the train
    // it kept.
    EXPECT_EQ(Prefs::GetInt("gold", -1), 0);
    EXPECT_EQ(Prefs::GetInt("line"), 3);
    EXPECT_EQ(Prefs::GetString("Train2"), "0,0,0,True");
}

TEST_F(StaticDataTest, LoadOnItsOwnBuildsTheTracksItFills) {
    Prefs::SetInt("gold", 10);
    Prefs::SetString("Train0", "1,2,3,True");

    // Called without Init, so no tracks exist yet; Load has to build them before it can copy the
    // levels 1, 2 and 3 into them.
    StaticData::Load();

    EXPECT_EQ(TrackLevel(0, Brakes), 2);
}

TEST_F(StaticDataTest, EveryTrainGetsItsOwnFreshTracksStartingAtLevelZero) {
    StaticData::Init();
    ASSERT_EQ(StaticData::Upgrades.size(), 10u);
    for (const auto& tracks : StaticData::Upgrades) {
        ASSERT_EQ(tracks.size(), 3u);
        for (const auto& [type, track] : tracks) {
            EXPECT_EQ(track.level, 0);
            // Ten prices give the levels 0 to 9, which is why a stored level of 10 is refused.
            EXPECT_EQ(track.prices, (std::vector<int>{30, 40, 50, 60, 70, 80, 90, 100, 110, 120}));
            // The highest level the shop sells is one below the price list's length.
            ASSERT_GT(track.values.size(), track.prices.size() - 1);
        }
        EXPECT_EQ(tracks.at(Engine).Value(), 0.0f);
        EXPECT_EQ(tracks.at(Brakes).Value(), 0.0f);
        EXPECT_EQ(tracks.at(Capacity).Value(), 5.0f);
    }

    Upgrade& engine = StaticData::Upgrades[0][Engine];
    // The current level is the index of the price: at level 0 it is 30, at level 1 it would be 40.
    EXPECT_EQ(engine.prices[engine.level], 30);
    engine.level = 1;
    // Value follows the level at once, with no other call needed: level 1 gives 10 and level 9
    // gives 50.
    EXPECT_EQ(engine.Value(), 10.0f);
    engine.level = 9;
    EXPECT_EQ(engine.Value(), 50.0f);
    StaticData::Upgrades[0][Capacity].level = 9;
    EXPECT_EQ(StaticData::Upgrades[0][Capacity].Value(), 19.0f);

    // Each track owns its price and value lists. A change to one must not reach another track of
    // the same train, the same track of another train, or the defaults that new tracks start from.
    engine.prices[0] = 999;
    engine.values[1] = 99.0f;
    EXPECT_EQ(StaticData::Upgrades[0][Brakes].prices[0], 30);
    EXPECT_EQ(StaticData::Upgrades[1][Engine].prices[0], 30);
    EXPECT_EQ(StaticData::Upgrades[1][Engine].values[1], 10.0f);
    EXPECT_EQ(StaticData::default_upgrade_obj().at(Engine).prices[0], 30);
}

}  // namespace
