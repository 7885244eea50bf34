#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Numbers given on a command line, read whole and held to the range they make sense in. Every app
// reads its numeric options here, so "1e9", "inf", "nan", "-1" or "7x" get the same one-line message
// naming the option instead of a run that allocates without end, never ends or ends at once.
class CommandLineNumber {
public:
    // `text` as a whole number from `min` to `max`. Otherwise nothing, and `error` reads like
    // `--seed needs a whole number from 0 to 4294967295, not "-1"`.
    static std::optional<int64_t> Whole(std::string_view option, std::string_view text, int64_t min,
                                        int64_t max, std::string& error);
    // `text` as a finite number from `min` to `max` (so "inf", "nan" and "1e400" are refused too).
    static std::optional<double> Real(std::string_view option, std::string_view text, double min, double max,
                                      std::string& error);
};

}  // namespace platform
