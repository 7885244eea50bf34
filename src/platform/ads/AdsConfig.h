#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ads/AdsSdk.h"

namespace platform {

// The advertising settings of the build, the "ads" object of the app's configuration file:
//
//   "ads": { "sdk_key": "", "interstitial_id": "...", "rewarded_id": "...", "banner_id": "...",
//            "banner_position": "bottom_center", "interstitial_pacing_seconds": 120 }
//
// A missing or unreadable file, or a missing or bad field, gets one error line naming the file and the
// field, and that setting keeps its default: the game still runs, on house ads, without a key.
// The key's value never appears in a log line, whatever is wrong with it or around it.
struct AdsConfig {
    static constexpr std::size_t kSdkKeyLength = 86;

    // Empty means "no key": the house network needs none, a real one would refuse to start.
    std::string sdk_key;
    std::string interstitial_id = "house-interstitial";
    std::string rewarded_id = "house-rewarded";
    std::string banner_id = "house-banner";
    AdsSdk::BannerPosition banner_position = AdsSdk::BannerPosition::BottomCenter;
    float interstitial_pacing_seconds = 120.0f;

    static AdsConfig Load(const std::filesystem::path& file);
    // `source` names the text in error lines.
    static AdsConfig Parse(std::string_view json_text, const std::string& source);

    // 86 letters, digits, hyphens and underscores.
    static bool IsWellFormedSdkKey(std::string_view key);
};

}  // namespace platform
