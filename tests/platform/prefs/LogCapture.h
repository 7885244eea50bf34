/*
 * Lets a test check what was logged: the constructor swaps in a sink that stores each line with
 * its level, and Lines picks out one level.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform::prefs_test {

// Collects log lines for as long as it lives, then puts the previous sink back.
class LogCapture {
public:
    LogCapture() {
        previous = Log::SetSink(
            [this](LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    }
    // Nested captures must end in reverse order, or an older sink replaces a newer one.
    ~LogCapture() { Log::SetSink(std::move(previous)); }
    // The sink holds `this`, so the object must not be copied.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> found;
        for (const auto& [line_level, line] : lines) {
            if (line_level == level) found.push_back(line);
        }
        return found;
    }

private:
    Log::Sink previous;
    std::vector<std::pair<LogLevel, std::string>> lines;
};

}  // namespace platform::prefs_test
