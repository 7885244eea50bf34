#pragma once
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdsSdk.h"

namespace platform {

// The game's own advertising network: instead of bought advertisements it shows promotion cards for
// the game itself (other lines, free ride, the shop). It behaves like a real network so the game's
// ad flow is exercised for real: loads complete a frame later, an interstitial is ready at most once
// per `interstitial_pacing_seconds` of play, and a show request with nothing ready fails to display.
//
// Time here is real time (unscaled): advertisements play over a paused run, and the pacing counts
// every second spent in the game, paused or not, like a network's frequency cap. The pacing clock
// starts at InitializeSdk, so the first minutes of a session are free of interstitials.
//
// What is on screen is plain data (screen(), banner()) for the window to draw; the window's close
// button calls PressClose(). Headless, `viewer` stands in for the person in front of the screen.
class HouseAds : public AdsSdk {
public:
    enum class Format { Rewarded, Interstitial };

    // Skip: a shown advertisement completes at once, watched. Watch: it runs its full time unless
    // PressClose() comes first. Close: it is closed as soon as it is shown.
    enum class Viewer { Skip, Watch, Close };

    struct Card {
        std::string_view title;
        std::string_view message;
    };

    // A full-screen advertisement in progress.
    struct Screen {
        Format format = Format::Interstitial;
        std::string ad_unit;
        int card = 0;  // index into Cards()
        float seconds_left = 0.0f;
        bool close_pressed = false;
    };

    struct Banner {
        std::string ad_unit;
        BannerPosition position = BannerPosition::BottomCenter;
        int card = 0;
        bool visible = false;
    };

    static constexpr float kRewardedSeconds = 8.0f;
    static constexpr float kInterstitialSeconds = 5.0f;
    static const Reward kReward;

    Viewer viewer = Viewer::Skip;
    float interstitial_pacing_seconds = 120.0f;

    static std::span<const Card> Cards();
    // "skip", "watch" or "close" (scenario files name the viewer this way).
    static std::optional<Viewer> ViewerNamed(std::string_view name);

    const std::optional<Screen>& screen() const { return screen_; }
    const std::optional<Banner>& banner() const { return banner_; }
    // The close button of the card on screen; a rewarded advertisement closed early earns nothing.
    void PressClose();

    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    void LoadRewardedAd(const std::string& ad_unit) override { Load(Format::Rewarded, ad_unit); }
    bool IsRewardedAdReady(const std::string& ad_unit) const override {
        return IsReady(Format::Rewarded, ad_unit);
    }
    void ShowRewardedAd(const std::string& ad_unit) override { Show(Format::Rewarded, ad_unit); }
    void LoadInterstitial(const std::string& ad_unit) override { Load(Format::Interstitial, ad_unit); }
    bool IsInterstitialReady(const std::string& ad_unit) const override {
        return IsReady(Format::Interstitial, ad_unit);
    }
    void ShowInterstitial(const std::string& ad_unit) override { Show(Format::Interstitial, ad_unit); }
    void CreateBanner(const std::string& ad_unit, BannerPosition position) override;
    void ShowBanner(const std::string& ad_unit) override;
    void DestroyBanner(const std::string& ad_unit) override;

    // Delivers what happened since the last frame, then fills loads and runs the card on screen.
    void Update() override;

private:
    struct Slot {
        std::string ad_unit;
        bool loading = false;
        bool ready = false;
    };

    void Load(Format format, const std::string& ad_unit);
    bool IsReady(Format format, const std::string& ad_unit) const;
    void Show(Format format, const std::string& ad_unit);
    void FillLoads();
    void RunScreen();
    FullscreenEvents& EventsOf(Format format);
    Slot& SlotOf(Format format) { return slots_[static_cast<int>(format)]; }
    int NextCard();
    // Outcomes of calls are raised from Update, never from inside the call.
    void Post(std::function<void()> outcome) { posted_.push_back(std::move(outcome)); }

    bool initialized_ = false;
    float seconds_since_interstitial_ = 0.0f;
    std::array<Slot, 2> slots_;
    std::optional<Screen> screen_;
    bool screen_announced_ = false;  // its "displayed" has been raised
    std::optional<Banner> banner_;
    int next_card_ = 0;
    std::vector<std::function<void()>> posted_;
};

}  // namespace platform
