#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// The outward settings of the build, the "services" object of the app's configuration file:
//
//   "services": {
//     "bundle_identifier": "com.metrodriver.game",
//     "promo_list_url": "https://promo.metrodriver.example/{0}/{1}.txt",
//     "store_page_host": "https://play.google.com",
//     "facebook_host": "https://m.facebook.com",
//     "vk_host": "https://vk.com",
//     "privacy_pages": { "com.metrod": "https://...", ... },
//     "net_time": { "server": "pool.ntp.org", "port": 123, "timeout_seconds": 3 }
//   }
//
// A missing file or field gets one error line naming it and keeps the default below.
struct ServicesConfig {
    std::string bundle_identifier = "com.metrodriver.game";
    std::string promo_list_url = "https://promo.metrodriver.example/{0}/{1}.txt";
    std::string store_page_host = "https://play.google.com";
    std::string facebook_host = "https://m.facebook.com";
    std::string vk_host = "https://vk.com";
    // 10-character prefixes of the maker's bundle identifiers, each with its brand's privacy page.
    std::map<std::string, std::string, std::less<>> privacy_pages;
    std::string net_time_server = "pool.ntp.org";
    int net_time_port = 123;
    float net_time_timeout_seconds = 3.0f;

    // Read once from the assets folder, then kept.
    static const ServicesConfig& Current();
    // Replaces what Current returns (tests pointing the services at loopback servers).
    static void SetCurrent(ServicesConfig config);

    static ServicesConfig Load(const std::filesystem::path& file);
    static ServicesConfig Parse(std::string_view json_text, const std::string& source);

    // Gives the engine the bundle identifier; the apps call it at start-up.
    void Apply() const;
};
