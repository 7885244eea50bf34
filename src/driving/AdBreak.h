#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class MainController;

// Holds the run's interstitial until a calm moment, so an advert never covers what the driver has
// to see: the train is at rest, no stop's grade banner is still up, no achievement pop-up waits for
// its tap, and either the doors stand open (a stop, its banner done) or the win or loss panel has been
// on screen for kPanelReadFor. Requests made while one waits are the same break, not a second one.
// Runs on real time, as the panels hold the run paused.
class AdBreak : public platform::Component {
public:
    // Long enough to read a loss reason or the stars and stops of a win.
    static constexpr float kPanelReadFor = 3.0f;

    platform::Ref<MainController> controller;

    // Raised as the interstitial is asked for.
    platform::Event<> OnOpened;

    void Request() { waiting_ = true; }
    bool Waiting() const { return waiting_; }

    void Update() override;

private:
    bool Calm() const;
    bool OutcomeShown() const;

    bool waiting_ = false;
    // Real seconds the outcome panel has been up.
    float panel_up_for_ = 0.0f;
};
