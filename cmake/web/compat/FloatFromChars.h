// std::from_chars for floating-point numbers in the standard's general format, for libraries that
// lack it: an optional minus sign, then decimal digits with an optional point and exponent, or inf,
// infinity or nan; no leading blanks or plus sign, no hexadecimal. Out of range leaves value as it
// was. Built on strtod, so it follows the C locale's rounding.
#pragma once
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace metro_compat {

template <class F>
std::from_chars_result FloatFromChars(const char* first, const char* last, F& value) {
    static_assert(std::is_floating_point_v<F>);
    const char* body = first != last && *first == '-' ? first + 1 : first;
    // strtod would also take blanks, a plus sign and hexadecimal, which this format does not have.
    if (body == last || !(std::isdigit(static_cast<unsigned char>(*body)) || *body == '.' ||
                          std::isalpha(static_cast<unsigned char>(*body)))) {
        return {first, std::errc::invalid_argument};
    }
    if (*body == '0' && body + 1 != last && (body[1] == 'x' || body[1] == 'X')) {
        value = *first == '-' ? F(-0.0) : F(0.0);
        return {body + 1, std::errc()};
    }
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    F parsed;
    if constexpr (std::is_same_v<F, float>)
        parsed = std::strtof(text.c_str(), &end);
    else
        parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

}  // namespace metro_compat
