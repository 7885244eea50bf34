/*
 * Checks how AdsConfig turns the "ads" object of a JSON file into settings: good values are taken
 * over, and a bad one falls back to its default with one logged error. Most tests hand text
 * straight to Parse, while Load is used where the file itself matters, present or absent. Each
 * test opens a LogCapture before the call, so that the messages can be counted and searched
 * afterwards. The key starts with a recognisable prefix, which lets the failure tests assert that
 * no part of it reached the log.
 */
#include "platform/ads/AdsConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "support/WorldFixture.h"

namespace platform {
namespace {

using Position = AdsSdk::BannerPosition;

// 86 characters, and easy to spot in a log line.
const std::string kSecretKey = "SECRETKEY_" + std::string(76, 'x');

// Both arguments are pasted in as raw JSON, so the caller supplies the quotes: AdsJson("86") makes
// the key a number, not a string. Passing `rest` replaces all the other fields, which is how a
// case breaks one or leaves it out.
std::string AdsJson(const std::string& key_value, const std::string& rest =
                                                      R"("interstitial_id": "inter", "rewarded_id": "rew",
                                                         "banner_id": "ban", "banner_position": "top_right",
                                                         "interstitial_pacing_seconds": 45)") {
    return R"({"ads": {"sdk_key": )" + key_value + ", " + rest + "}}";
}

TEST(AdsConfigTest, TheCommittedFileLoadsCleanlyAndHoldsNoKey) {
    LogCapture log;
    const AdsConfig config = AdsConfig::Load(std::string(METRO_ASSETS_DIR) + "/config/app.json");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(config.sdk_key, "");
    // The ids need only be present, so they can change without touching this test, while the
    // position and pacing below are pinned to exact values.
    EXPECT_FALSE(config.interstitial_id.empty());
    EXPECT_FALSE(config.rewarded_id.empty());
    EXPECT_FALSE(config.banner_id.empty());
    EXPECT_EQ(config.banner_position, Position::BottomCenter);
    EXPECT_EQ(config.interstitial_pacing_seconds, 120.0f);
}

TEST(AdsConfigTest, AWellFormedFileIsTakenWhole) {
    LogCapture log;
    // The second argument is the name that error messages use for the source; the tests further
    // down look for it in the log.
    const AdsConfig config = AdsConfig::Parse(AdsJson('"' + kSecretKey + '"'), "app.json");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(config.sdk_key, kSecretKey);
    EXPECT_EQ(config.interstitial_id, "inter");
    EXPECT_EQ(config.rewarded_id, "rew");
    EXPECT_EQ(config.banner_id, "ban");
    EXPECT_EQ(config.banner_position, Position::TopRight);
    EXPECT_EQ(config.interstitial_pacing_seconds, 45.0f);
}

TEST(AdsConfigTest, AnUnreadableFileGivesOneErrorNamingItAndTheDefaults) {
    LogCapture log;
    const AdsConfig config = AdsConfig::Load("/nonexistent/metro/app.json");
    // One line in total and one matching error together mean that nothing else was logged.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "/nonexistent/metro/app.json"), 1);
    EXPECT_EQ(config.sdk_key, "");
    // Comparing with a fresh AdsConfig keeps the test valid when the default itself changes.
    EXPECT_EQ(config.rewarded_id, AdsConfig{}.rewarded_id);
}

TEST(AdsConfigTest, BrokenJsonNeverQuotesTheTextAroundTheKey) {
    LogCapture log;
    // The key's string is never closed: the parser's own message would quote it.
    const AdsConfig config = AdsConfig::Parse(R"({"ads": {"sdk_key": ")" + kSecretKey, "app.json");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "app.json"), 1);
    // Searching for the prefix alone also catches a message that quotes only the beginning of the
    // key.
    EXPECT_FALSE(log.Contains("SECRETKEY"));
    EXPECT_EQ(config.sdk_key, "");
}

TEST(AdsConfigTest, ANumberNoDoubleHoldsKeepsEveryDefault) {
    LogCapture log;
    // 3e999 follows JSON's number grammar but lies beyond the largest double, about 1.8e308.
    const AdsConfig config =
        AdsConfig::Parse(R"({"ads": {"interstitial_pacing_seconds": 3e999}})", "app.json");
    EXPECT_EQ(log.Count(LogLevel::Error, "app.json"), 1);
    EXPECT_EQ(config.banner_id, AdsConfig{}.banner_id);
}

TEST(AdsConfigTest, AFileWithoutAnAdsObjectKeepsEveryDefault) {
    // Three ways to have no usable object: the root is an array, the member is absent, or the
    // member has the wrong type.
    for (const char* text : {"[]", R"({"window": {}})", R"({"ads": 3})"}) {
        SCOPED_TRACE(text);
        // Created inside the loop so that each text is counted from an empty log.
        LogCapture log;
        const AdsConfig config = AdsConfig::Parse(text, "app.json");
        EXPECT_EQ(log.Count(LogLevel::Error, "\"ads\""), 1);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(config.banner_id, AdsConfig{}.banner_id);
    }
}

// Each bad field costs only itself: one error naming it, its default, the rest still read.
TEST(AdsConfigTest, ABadFieldGetsOneErrorAndItsDefault) {
    struct Case {
        std::string json;
        std::string field;
    };
    // Good ids shared by the cases that break the position or the pacing.
    const std::string id_fields = R"("interstitial_id": "inter", "rewarded_id": "rew", "banner_id": "ban")";
    // Each entry spoils one field and names it. The second key keeps 85 characters and adds "!",
    // so its length of 86 is right and only the character is wrong. A missing rewarded_id is
    // treated like a malformed one.
    const Case cases[] = {
        {AdsJson(R"("SECRETKEY_short")"), "sdk_key"},
        {AdsJson('"' + kSecretKey.substr(0, 85) + "!\""), "sdk_key"},
        {AdsJson("86"), "sdk_key"},
        {AdsJson(R"("")", R"("interstitial_id": "", "rewarded_id": "rew", "banner_id": "ban",
                            "banner_position": "top_right", "interstitial_pacing_seconds": 45)"),
         "interstitial_id"},
        {AdsJson(R"("")", R"("interstitial_id": "inter", "banner_id": "ban",
                            "banner_position": "top_right", "interstitial_pacing_seconds": 45)"),
         "rewarded_id"},
        {AdsJson(R"("")", id_fields + R"(, "banner_position": "middle", "interstitial_pacing_seconds": 45)"),
         "banner_position"},
        {AdsJson(R"("")", id_fields + R"(, "banner_position": 2, "interstitial_pacing_seconds": 45)"),
         "banner_position"},
        {AdsJson(R"("")",
                 id_fields + R"(, "banner_position": "top_right", "interstitial_pacing_seconds": -1)"),
         "interstitial_pacing_seconds"},
        {AdsJson(R"("")",
                 id_fields + R"(, "banner_position": "top_right", "interstitial_pacing_seconds": "2m")"),
         "interstitial_pacing_seconds"},
    };
    const AdsConfig defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        const AdsConfig config = AdsConfig::Parse(c.json, "app.json");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Error, "app.json"), 1);
        // The quoted full path, such as "ads.banner_position", must appear in the message, not
        // just the bare field name.
        EXPECT_EQ(log.Count(LogLevel::Error, "\"ads." + c.field + "\""), 1);
        EXPECT_FALSE(log.Contains("SECRETKEY"));

        EXPECT_EQ(config.sdk_key, "");
        // Only the spoiled field is expected at its default. With "banner_position": "middle", the
        // position falls back while the ids and the pacing of 45 still come from the text.
        EXPECT_EQ(config.interstitial_id, c.field == "interstitial_id" ? defaults.interstitial_id : "inter");
        EXPECT_EQ(config.rewarded_id, c.field == "rewarded_id" ? defaults.rewarded_id : "rew");
        EXPECT_EQ(config.banner_position,
                  c.field == "banner_position" ? defaults.banner_position : Position::TopRight);
        EXPECT_EQ(config.interstitial_pacing_seconds,
                  c.field == "interstitial_pacing_seconds" ? defaults.interstitial_pacing_seconds : 45.0f);
    }
}

}  // namespace
}  // namespace platform
