/*
 * Checks how saves that the store refuses are kept and tried again. Each batch goes through a
 * PrefsWriter to a store in memory that can be told to refuse; what is refused waits, merges with
 * later batches and lands once the store accepts it. The writer reads its time from the fixture,
 * so the tests move the clock by hand and never sleep.
 */
#include "platform/prefs/PrefsWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "platform/prefs/MemoryPrefs.h"

namespace platform {
namespace {
using namespace std::chrono_literals;
using prefs_test::LogCapture;

// Settings in memory that refuse batches while told to, and count the attempts.
class RefusingPrefs final : public PrefsStore {
public:
    bool refuse = false;
    int attempts = 0;

    std::vector<Entry> Entries() const override { return entries.Entries(); }
    bool HasKey(const std::string& key) const override { return entries.HasKey(key); }
    int GetInt(const std::string& key, int def) const override { return entries.GetInt(key, def); }
    float GetFloat(const std::string& key, float def) const override { return entries.GetFloat(key, def); }
    std::string GetString(const std::string& key, const std::string& def) const override {
        return entries.GetString(key, def);
    }
    void SetInt(const std::string& key, int value) override { entries.SetInt(key, value); }
    void SetFloat(const std::string& key, float value) override { entries.SetFloat(key, value); }
    void SetString(const std::string& key, const std::string& value) override {
        entries.SetString(key, value);
    }
    void DeleteKey(const std::string& key) override { entries.DeleteKey(key); }
    void DeleteAll() override { entries.DeleteAll(); }
    bool Write(const PrefsBatch& batch, std::string& problem) override {
        // Counted before the refusal, so attempts tells how often the store was asked, whatever it
        // answered.
        ++attempts;
        if (refuse) {
            problem = "database is locked";
            return false;
        }
        return entries.Write(batch, problem);
    }
    void Save() override {}

private:
    MemoryPrefs entries;
};

class PrefsWriterTest : public ::testing::Test {
protected:
    // Sends two keys in one batch and returns the writer's answer, which is false while the batch
    // has to wait.
    bool Save(int gold, const std::string& train = "0,0,0,True") {
        PrefsBatch batch;
        batch.SetInt("gold", gold);
        batch.SetString("Train0", train);
        return writer.Write(store, batch);
    }

    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point{} + 1h;
    // The clock is read through the fixture at each call, so a change to now takes effect at once.
    PrefsWriter writer{[this] { return now; }};
    RefusingPrefs store;
    LogCapture log;
};

TEST_F(PrefsWriterTest, RefusedBatchesWaitMergedAndLandTogether) {
    store.refuse = true;
    EXPECT_FALSE(Save(10));
    EXPECT_FALSE(Save(20, "1,0,0,True"));
    EXPECT_TRUE(writer.Waiting());
    EXPECT_EQ(writer.Problem(), "database is locked");

    store.refuse = false;
    // Flush asks the store right away: the clock has not moved since the refusal, when Retry would
    // still hold back.
    EXPECT_TRUE(writer.Flush(store));
    EXPECT_EQ(store.GetInt("gold", 0), 20);
    EXPECT_EQ(store.GetString("Train0", ""), "1,0,0,True");
    EXPECT_FALSE(writer.Waiting());
    EXPECT_TRUE(writer.Problem().empty());
}

TEST_F(PrefsWriterTest, ARefusingStoreIsAskedAgainEverySecondWithoutANewSave) {
    store.refuse = true;
    Save(1);
    ASSERT_EQ(store.attempts, 1);
    for (int second = 1; second <= 5; ++second) {
        // One millisecond short of the delay, neither Retry nor a new save reaches the store. In
        // round 1 attempts stays at 1, then becomes 2 when the last millisecond has passed.
        now += PrefsWriter::kRetryDelay - 1ms;
        EXPECT_FALSE(writer.Retry(store));
        EXPECT_FALSE(Save(2));
        EXPECT_EQ(store.attempts, second) << "asked again before the second was over";
        now += 1ms;
        EXPECT_FALSE(writer.Retry(store));
        EXPECT_EQ(store.attempts, second + 1) << "not asked again after a second";
    }
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u) << "one line for the whole spell";

    store.refuse = false;
    now += PrefsWriter::kRetryDelay;
    EXPECT_TRUE(writer.Retry(store));
    // The saves of 2 were merged while the store was not being asked, so they replace the first 1.
    EXPECT_EQ(store.GetInt("gold", 0), 2);
    EXPECT_TRUE(writer.Retry(store)) << "nothing left waiting";
    // Six attempts after the loop and one that succeeded; the Retry with nothing waiting did not
    // ask the store.
    EXPECT_EQ(store.attempts, 7);
    store.refuse = true;
    EXPECT_FALSE(Save(5));
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u) << "a new spell is told again";
}

TEST_F(PrefsWriterTest, AForgottenKeyDoesNotComeBackWithTheWaitingWrites) {
    store.refuse = true;
    Save(10);
    // Takes the key out of the waiting batch, or the flush below would write it back.
    writer.Forget("gold");
    PrefsBatch later;
    later.SetString("Train0", "2,0,0,True");
    writer.Write(store, later);
    EXPECT_EQ(writer.Pending().Entries().size(), 1u) << "the later write replaced the earlier one";
    store.refuse = false;
    EXPECT_TRUE(writer.Flush(store));
    EXPECT_FALSE(store.HasKey("gold"));
    EXPECT_EQ(store.GetString("Train0", ""), "2,0,0,True");
}

}  // namespace
}  // namespace platform
