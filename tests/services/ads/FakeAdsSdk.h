/*
 * Takes the place of an ad network in tests by appending a line of text to one ordered list for
 * each command and looking readiness up in a set. Nothing here loads, shows or raises a callback
 * by itself, so a test decides when and how the network answers.
 */
#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/ads/AdsSdk.h"

// Stands in for the ad network: notes every call as "Operation arguments" and answers readiness from
// `ready`; tests raise the callbacks themselves.
class FakeAdsSdk : public platform::AdsSdk {
public:
    std::vector<std::string> calls;
    // Loading does not add a unit and showing does not remove one; it changes only when a test
    // assigns it.
    std::set<std::string> ready;  // ad units that report ready

    // The key is left out of the record, so expected lists do not depend on its value.
    void SetSdkKey(const std::string&) override { calls.push_back("SetSdkKey"); }
    void InitializeSdk() override { calls.push_back("InitializeSdk"); }
    void LoadRewardedAd(const std::string& unit) override { calls.push_back("LoadRewardedAd " + unit); }
    // Queries are not recorded, so exact comparisons of `calls` are not disturbed by how often
    // readiness is asked.
    bool IsRewardedAdReady(const std::string& unit) const override { return ready.count(unit) != 0; }
    void ShowRewardedAd(const std::string& unit) override { calls.push_back("ShowRewardedAd " + unit); }
    void LoadInterstitial(const std::string& unit) override { calls.push_back("LoadInterstitial " + unit); }
    bool IsInterstitialReady(const std::string& unit) const override { return ready.count(unit) != 0; }
    void ShowInterstitial(const std::string& unit) override { calls.push_back("ShowInterstitial " + unit); }
    void CreateBanner(const std::string& unit, BannerPosition position) override {
        calls.push_back("CreateBanner " + unit + " " + std::to_string(static_cast<int>(position)));
    }
    void ShowBanner(const std::string& unit) override { calls.push_back("ShowBanner " + unit); }
    void DestroyBanner(const std::string& unit) override { calls.push_back("DestroyBanner " + unit); }
};
