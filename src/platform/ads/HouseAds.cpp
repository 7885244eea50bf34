/*
 * Plays promotion cards through the AdsSdk interface as state advanced once per frame. The calls
 * only change state or queue an outcome; Update then raises the queued outcomes, turns waiting
 * loads into ready ones and runs the card on screen. Each full-screen format has one slot, filled
 * by a load and emptied by a show, while both formats share the single screen. InitializeSdk has
 * to come first, since loads and banners are refused until then.
 */
#include "platform/ads/HouseAds.h"

#include <algorithm>
#include <utility>

#include "platform/core/Time.h"

namespace platform {
namespace {

constexpr HouseAds::Card kCards[] = {
    {"More lines to drive", "Other metro lines are waiting in the line menu, each with missions of its own."},
    {"Free ride", "No timetable, no conditions: drive a whole line end to end and earn coins at every stop."},
    {"New trains in the shop",
     "Two more trains wait in the shop. Spend your coins on engines, brakes and seats."},
    {"Your daily reward", "Come back tomorrow: there is a reward waiting for every day you drive."},
};

constexpr std::pair<std::string_view, HouseAds::Viewer> kViewers[] = {
    {"skip", HouseAds::Viewer::Skip},
    {"watch", HouseAds::Viewer::Watch},
    {"close", HouseAds::Viewer::Close},
};

}  // namespace

const AdsSdk::Reward HouseAds::kReward{"spin", 1};

std::span<const HouseAds::Card> HouseAds::Cards() {
    return kCards;
}

// Matching is exact, so "Skip" with a capital gives nullopt, as does an unknown or empty name.
std::optional<HouseAds::Viewer> HouseAds::ViewerNamed(std::string_view name) {
    for (const auto& [n, viewer] : kViewers)
        if (n == name) return viewer;
    return std::nullopt;
}

// Only sets a flag: the card leaves the screen, and its hidden event is raised, in the next
// Update.
void HouseAds::PressClose() {
    if (screen_) screen_->close_pressed = true;
}

// The house network has no accounts: the key is accepted and not kept, so it cannot leak from here.
void HouseAds::SetSdkKey(const std::string&) {}

void HouseAds::InitializeSdk() {
    initialized_ = true;
    // Update counts time even before initialisation, so the pacing clock is reset here.
    seconds_since_interstitial_ = 0.0f;
    Post([this] { on_initialized.Raise(Configuration{"house"}); });
}

void HouseAds::Load(Format format, const std::string& ad_unit) {
    FullscreenEvents& events = EventsOf(format);
    if (!initialized_ || ad_unit.empty()) {
        const Error error = initialized_ ? Error::InvalidAdUnit : Error::NotInitialized;
        // The id is copied because the caller's string may be gone by the time Update runs this.
        Post([&events, ad_unit, error] { events.load_failed.Raise(ad_unit, error); });
        return;
    }
    // One unit per format: a new load replaces whatever the slot held, even a ready advertisement.
    SlotOf(format) = Slot{ad_unit, true, false};
}

bool HouseAds::IsReady(Format format, const std::string& ad_unit) const {
    const Slot& slot = slots_[static_cast<int>(format)];
    return slot.ready && slot.ad_unit == ad_unit;
}

void HouseAds::Show(Format format, const std::string& ad_unit) {
    if (screen_ || !IsReady(format, ad_unit)) {
        const Error error = screen_ ? Error::AlreadyShowing : Error::NotReady;
        FullscreenEvents& events = EventsOf(format);
        Post([&events, ad_unit, error] { events.display_failed.Raise(ad_unit, error); });
        return;
    }
    // Showing uses up the load, so the next show needs a new one.
    SlotOf(format) = Slot{};
    const float seconds = format == Format::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    screen_ = Screen{format, ad_unit, NextCard(), seconds, false};
    screen_announced_ = false;
    if (format == Format::Interstitial) seconds_since_interstitial_ = 0.0f;
}

void HouseAds::CreateBanner(const std::string& ad_unit, BannerPosition position) {
    if (!initialized_ || ad_unit.empty()) {
        const Error error = initialized_ ? Error::InvalidAdUnit : Error::NotInitialized;
        Post([this, ad_unit, error] { on_banner_load_failed.Raise(ad_unit, error); });
        return;
    }
    // Replaces any earlier banner and exists at once, so ShowBanner works even before the loaded
    // event.
    banner_ = Banner{ad_unit, position, NextCard(), false};
    Post([this, ad_unit] { on_banner_loaded.Raise(ad_unit); });
}

void HouseAds::ShowBanner(const std::string& ad_unit) {
    if (banner_ && banner_->ad_unit == ad_unit) banner_->visible = true;
}

void HouseAds::DestroyBanner(const std::string& ad_unit) {
    if (banner_ && banner_->ad_unit == ad_unit) banner_.reset();
}

void HouseAds::Update() {
    seconds_since_interstitial_ += Time::unscaledDeltaTime();
    // Handlers may call back in; what they post waits for the next frame.
    for (const auto& outcome : std::exchange(posted_, {})) outcome();
    // Runs after the outcomes, so a load requested by an on_initialized handler can complete in
    // this same Update.
    FillLoads();
    RunScreen();
}

void HouseAds::FillLoads() {
    for (Format format : {Format::Rewarded, Format::Interstitial}) {
        Slot& slot = SlotOf(format);
        if (!slot.loading) continue;
        // A paced load is not failed but stays waiting: with 120 seconds of pacing, one requested
        // 10 seconds after the last show becomes ready 110 seconds later.
        if (format == Format::Interstitial && seconds_since_interstitial_ < interstitial_pacing_seconds)
            continue;
        // Settled before the event: clearing the flag afterwards would wipe out a load requested
        // by the handler.
        slot.loading = false;
        slot.ready = true;
        const std::string ad_unit = slot.ad_unit;  // a handler may load again and replace the slot
        EventsOf(format).loaded.Raise(ad_unit);
    }
}

void HouseAds::RunScreen() {
    if (!screen_) return;
    if (!screen_announced_) {
        screen_announced_ = true;
        EventsOf(screen_->format).displayed.Raise(screen_->ad_unit);
    }
    Screen& shown = *screen_;
    if (viewer == Viewer::Close) shown.close_pressed = true;
    // Watch counts down from the announcing Update on: 8 seconds at 0.5 per frame end on the
    // sixteenth.
    if (!shown.close_pressed)
        shown.seconds_left =
            viewer == Viewer::Skip ? 0.0f : std::max(0.0f, shown.seconds_left - Time::unscaledDeltaTime());
    if (!shown.close_pressed && shown.seconds_left > 0.0f) return;

    // Off the screen before anyone hears of it, so a handler may show the next advertisement.
    const Screen ended = std::exchange(screen_, std::nullopt).value();
    // The reward depends on the close flag, not on the time left.
    if (!ended.close_pressed && ended.format == Format::Rewarded)
        on_reward_received.Raise(ended.ad_unit, kReward);
    EventsOf(ended.format).hidden.Raise(ended.ad_unit);
}

AdsSdk::FullscreenEvents& HouseAds::EventsOf(Format format) {
    return format == Format::Rewarded ? on_rewarded : on_interstitial;
}

int HouseAds::NextCard() {
    const int card = next_card_;
    // Screens and banners share this rotation; with four cards, 3 wraps to 0.
    next_card_ = (next_card_ + 1) % static_cast<int>(std::size(kCards));
    return card;
}

}  // namespace platform
