#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {

// The advertising network as the game sees it: one rewarded and one interstitial advertisement per ad
// unit, and a banner. A component, so a scene places the network next to whoever uses it and both are
// kept or dropped with their object.
//
// Contract for implementations: every operation returns at once. Outcomes come later, on the main
// thread, through the events below (raised from the network's own frame update, never from inside the
// call that caused them), so a handler may call straight back into the network. An operation the
// network cannot perform (not initialised, unknown unit, nothing loaded) is not an error of the caller:
// it is answered by the matching "failed" event.
class AdsSdk : public Component {
public:
    enum class BannerPosition {
        TopLeft,
        TopCenter,
        TopRight,
        CenterLeft,
        Centered,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };

    enum class Error {
        NotInitialized = 1,
        InvalidAdUnit,
        NotReady,  // shown before a load completed
        AlreadyShowing,
    };

    struct Reward {
        std::string label;
        int amount = 0;
    };

    // What the network tells about itself once initialised.
    struct Configuration {
        std::string network;
    };

    // The life of one full-screen format; the first argument is always the ad unit id.
    struct FullscreenEvents {
        Event<const std::string&> loaded;
        Event<const std::string&, Error> load_failed;
        Event<const std::string&> displayed;
        Event<const std::string&, Error> display_failed;
        // The advertisement left the screen, watched to the end or closed early.
        Event<const std::string&> hidden;
    };

    Event<const Configuration&> on_initialized;
    FullscreenEvents on_rewarded;
    // Raised before on_rewarded.hidden when a rewarded advertisement was watched to the end.
    Event<const std::string&, const Reward&> on_reward_received;
    FullscreenEvents on_interstitial;
    Event<const std::string&> on_banner_loaded;
    Event<const std::string&, Error> on_banner_load_failed;

    // The key is a secret of the build: implementations never log or show it.
    virtual void SetSdkKey(const std::string& key) = 0;
    // Answered by on_initialized.
    virtual void InitializeSdk() = 0;

    virtual void LoadRewardedAd(const std::string& ad_unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& ad_unit) const = 0;
    virtual void ShowRewardedAd(const std::string& ad_unit) = 0;

    virtual void LoadInterstitial(const std::string& ad_unit) = 0;
    virtual bool IsInterstitialReady(const std::string& ad_unit) const = 0;
    virtual void ShowInterstitial(const std::string& ad_unit) = 0;

    // A created banner stays hidden until ShowBanner; destroying it removes it from the screen.
    virtual void CreateBanner(const std::string& ad_unit, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& ad_unit) = 0;
    virtual void DestroyBanner(const std::string& ad_unit) = 0;
};

}  // namespace platform
