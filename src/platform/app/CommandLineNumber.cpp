/*
 * Parses numeric options in two steps, syntax first and range second, and sends a failure of
 * either into the same message. The caller's error text is written only on failure, so it keeps
 * its old content after a success.
 */
#include "platform/app/CommandLineNumber.h"

#include <charconv>
#include <cmath>

namespace platform {

namespace {

template <class T>
bool ReadWhole(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit: "7x" reads 7 and leaves end at the
    // x, so the whole text was not used. Empty text and overflow come back as errors.
    return error == std::errc() && end == text.data() + text.size();
}

// The shortest text that reads back as `value`: 0.02, not 0.020000000000000000416.
std::string Text(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

std::string Complaint(std::string_view option, const char* kind, const std::string& min,
                      const std::string& max, std::string_view text) {
    return std::string(option) + " needs " + kind + " from " + min + " to " + max + ", not \"" +
           std::string(text) + "\"";
}

}  // namespace

std::optional<int64_t> CommandLineNumber::Whole(std::string_view option, std::string_view text, int64_t min,
                                                int64_t max, std::string& error) {
    int64_t value = 0;
    if (ReadWhole(text, value) && value >= min && value <= max) return value;
    error = Complaint(option, "a whole number", std::to_string(min), std::to_string(max), text);
    return std::nullopt;
}

std::optional<double> CommandLineNumber::Real(std::string_view option, std::string_view text, double min,
                                              double max, std::string& error) {
    double value = 0.0;
    // The parser accepts "inf" as valid text, and the finite check refuses it even when max is
    // itself infinite.
    if (ReadWhole(text, value) && std::isfinite(value) && value >= min && value <= max) return value;
    error = Complaint(option, "a number", Text(min), Text(max), text);
    return std::nullopt;
}

}  // namespace platform
