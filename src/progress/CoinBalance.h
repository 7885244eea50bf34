#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// Every path that pays or takes coins goes through here: a balance never leaves 0..INT_MAX, so a
// huge stored balance or prize stops at the top instead of wrapping round to a debt.
class CoinBalance {
public:
    CoinBalance() = delete;

    static int Add(int balance, int64_t delta) {
        const int64_t sum = static_cast<int64_t>(balance) + delta;
        return static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
    }
};
