// std::ranges::transform (the one-range forms) for libraries that have the ranges concepts but not
// the algorithm: writes op(proj(x)) for each x in order to out, and returns where both ended.
#pragma once
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

namespace metro_compat {

template <class I, class O>
struct InOutResult {
    [[no_unique_address]] I in;
    [[no_unique_address]] O out;
};

struct RangesTransform {
    template <std::input_iterator I, std::sentinel_for<I> S, std::weakly_incrementable O,
              std::copy_constructible F, class Proj = std::identity>
    constexpr InOutResult<I, O> operator()(I first, S last, O out, F op, Proj proj = {}) const {
        for (; first != last; ++first, ++out) *out = std::invoke(op, std::invoke(proj, *first));
        return {std::move(first), std::move(out)};
    }

    template <std::ranges::input_range R, std::weakly_incrementable O, std::copy_constructible F,
              class Proj = std::identity>
    constexpr InOutResult<std::ranges::borrowed_iterator_t<R>, O> operator()(R&& r, O out, F op,
                                                                             Proj proj = {}) const {
        return (*this)(std::ranges::begin(r), std::ranges::end(r), std::move(out), std::move(op),
                       std::move(proj));
    }
};

}  // namespace metro_compat
