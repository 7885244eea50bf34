// std::ranges::any_of for libraries that have the ranges concepts but not the algorithm: true when
// pred(proj(x)) holds for some x, looking no further than the first.
#pragma once
#include <functional>
#include <iterator>
#include <ranges>

namespace metro_compat {

struct RangesAnyOf {
    template <std::input_iterator I, std::sentinel_for<I> S, class Pred, class Proj = std::identity>
    constexpr bool operator()(I first, S last, Pred pred, Proj proj = {}) const {
        for (; first != last; ++first)
            if (std::invoke(pred, std::invoke(proj, *first))) return true;
        return false;
    }

    template <std::ranges::input_range R, class Pred, class Proj = std::identity>
    constexpr bool operator()(R&& r, Pred pred, Proj proj = {}) const {
        return (*this)(std::ranges::begin(r), std::ranges::end(r), std::ref(pred), std::ref(proj));
    }
};

}  // namespace metro_compat
