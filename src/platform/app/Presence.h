#pragma once

namespace platform {

class World;

// Whether the player can see and hold the game, from the backend's reasons they cannot: the world's
// OnApplicationPause hears each change between away and back, once, however many reasons overlap
// (a tab hidden while its page had already lost focus is one going away).
class Presence {
public:
    enum Reason : unsigned {
        kHidden = 1,     // a minimised window, a tab in the background
        kUnfocused = 2,  // another window or app has the keys (a call, the app switcher)
        kCovered = 4,    // the page covers the game (a phone held upright)
    };

    void Set(World& world, Reason reason, bool holds);
    bool away() const { return reasons_ != 0; }
    bool Holds(Reason reason) const { return (reasons_ & reason) != 0; }

private:
    unsigned reasons_ = 0;
};

}  // namespace platform
