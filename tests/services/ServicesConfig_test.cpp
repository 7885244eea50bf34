// The outward settings: read from the configuration file, defaults for what is wrong or missing.
#include "services/ServicesConfig.h"

#include <gtest/gtest.h>

#include "network/SubwayDataParser.h"
#include "support/WorldFixture.h"

namespace {

// Guards the shipped settings themselves, not only the parser: a wrong field in the committed file
// would log an error and fail the count.
TEST(ServicesConfig, TheCommittedFileIsReadWithoutComplaint) {
    LogCapture log;
    const ServicesConfig config =
        ServicesConfig::Load(SubwayDataParser::DefaultAssetsRoot() / "config" / "app.json");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    EXPECT_EQ(config.bundle_identifier, "com.metrodriver.game");
    EXPECT_FALSE(config.privacy_pages.empty());
    // The list address is a template and has to keep its "{0}" slot.
    EXPECT_NE(config.promo_list_url.find("{0}"), std::string::npos);
}

// Good and bad fields share one text, to show that a bad one costs only itself and not the object
// around it.
TEST(ServicesConfig, BadFieldsKeepTheirDefaultsWithAnErrorEach) {
    LogCapture log;
    const ServicesConfig config = ServicesConfig::Parse(
        R"({"services": {"bundle_identifier": 5, "vk_host": "https://vk.example",
            "privacy_pages": {"short": "x", "com.abcdef": "https://p"},
            "net_time": {"server": "127.0.0.1", "port": 70000, "timeout_seconds": 2}}})",
        "app.json");
    EXPECT_EQ(config.bundle_identifier, "com.metrodriver.game");
    EXPECT_EQ(config.vk_host, "https://vk.example");
    // Two entries go in and one is kept: "short" is dropped and named in the log.
    EXPECT_EQ(config.privacy_pages.size(), 1u);
    EXPECT_EQ(config.net_time_server, "127.0.0.1");
    // 70000 is above 65535, the highest port number, so 123 stays, while the server and timeout
    // beside it are taken.
    EXPECT_EQ(config.net_time_port, 123);
    EXPECT_EQ(config.net_time_timeout_seconds, 2.0f);
    EXPECT_TRUE(log.Contains("\"services.bundle_identifier\" must be a text"));
    EXPECT_TRUE(log.Contains("\"services.net_time.port\" must be"));
    EXPECT_TRUE(log.Contains("\"short\""));
}

TEST(ServicesConfig, NoServicesObjectMeansDefaults) {
    LogCapture log;
    const ServicesConfig config = ServicesConfig::Parse("{not json", "app.json");
    EXPECT_EQ(config.facebook_host, "https://m.facebook.com");
    // Text that cannot be parsed gives a single error, not one for every field left at its
    // default.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

}  // namespace
