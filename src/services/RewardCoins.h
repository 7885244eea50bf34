#pragma once

// The coins the daily reward and the reward wheel pay. Each payment counts in the rewards' own
// running total "money" and in the progress balance, and the menu's coin texts follow at once.
class RewardCoins {
public:
    static constexpr const char* kMoneyKey = "money";

    RewardCoins() = delete;

    // The running total of every reward paid so far.
    static int money();

    // Expects a MenuController in the scene (its coin texts are rewritten). The balance is saved
    // here, not left to the next save point: a claimed reward or a watched advertisement cannot be
    // taken back, so coins that vanished when the game ended would be lost for good.
    static void Add(int count);
};
