/*
 * Checks that typed settings helpers fill in missing entries, convert booleans and times, and
 * flush what they write. The fixture installs a store that delegates to an in-memory one and keeps
 * a flag for writes that have not yet been saved. Tests call PrefsEx, then read the same keys
 * through Prefs to see the stored form, and look at the flag through the fixture's pointer to see
 * whether a save followed. Each test starts with a new store, so keys reused between tests don't
 * affect each other.
 */
#include "services/Qor/Utils/PrefsEx.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "support/WorldFixture.h"

namespace Qor::Utils {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using platform::Prefs;

// An in-memory store that remembers whether anything was written since the last flush.
class FlushTrackingPrefs final : public platform::PrefsStore {
public:
    // Raised by each mutating call and lowered by Save, so false after a write means that a save
    // came later.
    bool unflushed = false;

    std::vector<Entry> Entries() const override { return entries.Entries(); }
    bool HasKey(const std::string& key) const override { return entries.HasKey(key); }
    int GetInt(const std::string& key, int def) const override { return entries.GetInt(key, def); }
    float GetFloat(const std::string& key, float def) const override { return entries.GetFloat(key, def); }
    std::string GetString(const std::string& key, const std::string& def) const override {
        return entries.GetString(key, def);
    }
    void SetInt(const std::string& key, int value) override {
        entries.SetInt(key, value);
        unflushed = true;
    }
    void SetFloat(const std::string& key, float value) override {
        entries.SetFloat(key, value);
        unflushed = true;
    }
    void SetString(const std::string& key, const std::string& value) override {
        entries.SetString(key, value);
        unflushed = true;
    }
    void DeleteKey(const std::string& key) override {
        entries.DeleteKey(key);
        unflushed = true;
    }
    void DeleteAll() override {
        entries.DeleteAll();
        unflushed = true;
    }
    bool Write(const platform::PrefsBatch& batch, std::string& problem) override {
        // Raised before the batch is tried, so a batch that fails also counts as unflushed.
        unflushed = true;
        return entries.Write(batch, problem);
    }
    void Save() override { unflushed = false; }

private:
    platform::MemoryPrefs entries;
};

class PrefsExTest : public WorldTest {
protected:
    void SetUp() override {
        auto owned = std::make_unique<FlushTrackingPrefs>();
        // Taken before the move, which leaves owned null. Prefs owns the store from then on, and
        // this pointer only observes it.
        store = owned.get();
        Prefs::SetStore(std::move(owned));
    }

    FlushTrackingPrefs* store = nullptr;
};

// A whole second, so tests can add milliseconds and expect exactly this value back.
const WallClock::TimePoint kSolstice = sys_days{2026y / 12 / 22} + 20h + 33min + 38s;

TEST_F(PrefsExTest, FirstReadOfAMissingEntryStoresTheDefaultAndLaterReadsKeepIt) {
    EXPECT_EQ(PrefsEx::GetInt("money", 5), 5);
    // The second default differs from the first, so getting 5 rather than 7 shows that the stored
    // entry won.
    EXPECT_EQ(PrefsEx::GetInt("money", 7), 5);
    EXPECT_EQ(PrefsEx::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(PrefsEx::GetFloat("volume", 0.8f), 0.5f);
    EXPECT_EQ(PrefsEx::GetString("name", "first"), "first");
    EXPECT_EQ(PrefsEx::GetString("name", "second"), "first");
    EXPECT_TRUE(PrefsEx::GetBool("IsDailyRewardClaimed", true));
    EXPECT_TRUE(PrefsEx::GetBool("IsDailyRewardClaimed", false));

    // Stored under the bare names, with the kinds other readers of the settings expect.
    EXPECT_EQ(Prefs::GetInt("money", -1), 5);
    EXPECT_EQ(Prefs::GetFloat("volume", -1.0f), 0.5f);
    EXPECT_EQ(Prefs::GetString("name", ""), "first");
    EXPECT_EQ(Prefs::GetInt("IsDailyRewardClaimed", -1), 1);
    EXPECT_FALSE(store->unflushed) << "a default written by a read must reach storage too";
}

TEST_F(PrefsExTest, EveryWriteIsFlushed) {
    PrefsEx::SetInt("money", 40);
    // Checked after every setter, because a single later Save would also clear the flag for the
    // writes before it.
    EXPECT_FALSE(store->unflushed) << "SetInt";
    PrefsEx::SetFloat("volume", 0.25f);
    EXPECT_FALSE(store->unflushed) << "SetFloat";
    PrefsEx::SetString("name", "x");
    EXPECT_FALSE(store->unflushed) << "SetString";
    PrefsEx::SetBool("IsDailyRewardClaimed", false);
    EXPECT_FALSE(store->unflushed) << "SetBool";
    PrefsEx::SetDateTime("CheckDailyReward", kSolstice);
    EXPECT_FALSE(store->unflushed) << "SetDateTime";
}

TEST_F(PrefsExTest, BoolIsStoredAsOneOrZeroAndOnlyOneReadsAsTrue) {
    PrefsEx::SetBool("flag", true);
    EXPECT_EQ(Prefs::GetInt("flag", -1), 1);
    PrefsEx::SetBool("flag", false);
    EXPECT_EQ(Prefs::GetInt("flag", -1), 0);

    struct Case {
        int stored;
        bool expected;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        // Written through Prefs because SetBool stores just 1 or 0. The default passed below is
        // true, so false for 0, 2 and -1 must come from the stored number.
        Prefs::SetInt("flag", c.stored);
        EXPECT_EQ(PrefsEx::GetBool("flag", true), c.expected) << "stored " << c.stored;
    }
}

TEST_F(PrefsExTest, MissingBoolWithFalseDefaultStoresZero) {
    EXPECT_FALSE(PrefsEx::GetBool("flag", false));
    // The fallback of -1 tells a stored 0 from an entry that was never written.
    EXPECT_EQ(Prefs::GetInt("flag", -1), 0);
}

TEST_F(PrefsExTest, DateTimeRoundTripKeepsWholeSeconds) {
    // The fraction is dropped, not rounded: 20:33:38.750 is stored as 20:33:38, where rounding
    // would give 20:33:39.
    PrefsEx::SetDateTime("nextCountdownStart", kSolstice + 750ms);
    EXPECT_EQ(Prefs::GetString("nextCountdownStart", ""), "12/22/2026 20:33:38");
    EXPECT_EQ(PrefsEx::GetDateTime("nextCountdownStart", sys_days{2000y / 1 / 1}), kSolstice);
}

TEST_F(PrefsExTest, MissingDateTimeStoresTheDefaultsText) {
    // The first read already returns the default cut to whole seconds, the same value that a later
    // read gets from the stored text.
    EXPECT_EQ(PrefsEx::GetDateTime("CheckDailyReward", kSolstice + 400ms), kSolstice);
    EXPECT_EQ(Prefs::GetString("CheckDailyReward", ""), "12/22/2026 20:33:38");
    // A missing entry is normal and logs nothing, unlike the unreadable text in the next test.
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(PrefsExTest, UnreadableDateTimeGivesTheDefaultRewritesItAndWarns) {
    for (const char* stored : {"", "garbage", "22.12.2026 20:33:38", "12/22/2026 8:33:38 PM"}) {
        // Cleared for each text, so the count of one warning below belongs to this pass alone.
        log.Clear();
        // This direct write leaves the store unflushed, so the flag check below passes only if the
        // rewritten default was saved as well.
        Prefs::SetString("CheckDailyReward", stored);
        EXPECT_EQ(PrefsEx::GetDateTime("CheckDailyReward", kSolstice + 400ms), kSolstice) << stored;
        EXPECT_EQ(Prefs::GetString("CheckDailyReward", ""), "12/22/2026 20:33:38") << stored;
        EXPECT_FALSE(store->unflushed) << stored;
        EXPECT_EQ(log.Count(platform::LogLevel::Warning, "\"CheckDailyReward\""), 1) << stored;
    }
}

}  // namespace
}  // namespace Qor::Utils
