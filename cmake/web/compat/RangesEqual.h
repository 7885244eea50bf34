// std::ranges::equal for libraries that have the ranges concepts but not the algorithm: two ranges
// (or iterator/sentinel pairs) match when they have the same length and each pair of elements,
// after the projections, satisfies the predicate.
#pragma once
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

namespace metro_compat {

struct RangesEqual {
    template <std::input_iterator I1, std::sentinel_for<I1> S1, std::input_iterator I2,
              std::sentinel_for<I2> S2, class Pred = std::ranges::equal_to, class Proj1 = std::identity,
              class Proj2 = std::identity>
    constexpr bool operator()(I1 first1, S1 last1, I2 first2, S2 last2, Pred pred = {}, Proj1 proj1 = {},
                              Proj2 proj2 = {}) const {
        if constexpr (std::sized_sentinel_for<S1, I1> && std::sized_sentinel_for<S2, I2>) {
            if (last1 - first1 != last2 - first2) return false;
        }
        for (; first1 != last1 && first2 != last2; ++first1, ++first2) {
            if (!std::invoke(pred, std::invoke(proj1, *first1), std::invoke(proj2, *first2))) return false;
        }
        return first1 == last1 && first2 == last2;
    }

    template <std::ranges::input_range R1, std::ranges::input_range R2, class Pred = std::ranges::equal_to,
              class Proj1 = std::identity, class Proj2 = std::identity>
    constexpr bool operator()(R1&& r1, R2&& r2, Pred pred = {}, Proj1 proj1 = {}, Proj2 proj2 = {}) const {
        return (*this)(std::ranges::begin(r1), std::ranges::end(r1), std::ranges::begin(r2),
                       std::ranges::end(r2), std::move(pred), std::move(proj1), std::move(proj2));
    }
};

}  // namespace metro_compat
