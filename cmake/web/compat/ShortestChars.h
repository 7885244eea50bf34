// The shortest text that reads back as the same floating-point number, as the standard's plain
// std::to_chars(first, last, value) writes it: the fewest significant digits that round-trip, laid out
// in fixed or exponent notation, whichever is shorter (fixed on a tie). Built on printf and strtod, so
// it is slow next to a real implementation; it serves toolchains whose library lacks one.
#pragma once
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace metro_compat {

namespace shortest_detail {

template <class F>
F ReadBack(const char* text) {
    if constexpr (std::is_same_v<F, float>) return std::strtof(text, nullptr);
    return std::strtod(text, nullptr);
}

// value > 0 and finite. Leaves the significant digits in digits ("12345") and the decimal exponent
// of the first one in exponent (1.2345e+03 -> 3).
template <class F>
void FewestDigits(F value, std::string& digits, int& exponent) {
    char text[64];
    for (int count = 1; count <= std::numeric_limits<F>::max_digits10; ++count) {
        std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
        if (ReadBack<F>(text) == value) break;
    }
    const char* mark = std::strchr(text, 'e');
    exponent = std::atoi(mark + 1);
    digits.clear();
    for (const char* c = text; c != mark; ++c)
        if (*c != '.') digits += *c;
}

inline std::string Scientific(const std::string& digits, int exponent) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text.append(".").append(digits, 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + tail;
}

// Past the last significant digit a fixed form shows the number's exact integer value, which is as
// short as padding with zeros and closer to the number.
template <class F>
std::string Fixed(F value, const std::string& digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    if (exponent >= count - 1) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
        return text;
    }
    if (exponent >= 0) return digits.substr(0, exponent + 1).append(".").append(digits, exponent + 1);
    return std::string("0.").append(-exponent - 1, '0').append(digits);
}

template <class F>
std::string Text(F value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    const F magnitude = std::fabs(value);
    std::string digits;
    int exponent = 0;
    FewestDigits(magnitude, digits, exponent);
    const std::string fixed = Fixed(magnitude, digits, exponent);
    const std::string scientific = Scientific(digits, exponent);
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace shortest_detail

template <class F>
std::to_chars_result ShortestChars(char* first, char* last, F value) {
    static_assert(std::is_floating_point_v<F>);
    const std::string text = shortest_detail::Text(value);
    if (last - first < static_cast<std::ptrdiff_t>(text.size())) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace metro_compat
