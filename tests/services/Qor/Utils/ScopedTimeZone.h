#pragma once
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Qor::Utils::test {

// Pins the process's local time zone to a POSIX TZ rule (no tz database needed) and puts the previous
// setting back, so conversions to local time have one known answer.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* rule) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

// US Eastern time: UTC-5, daylight saving (UTC-4) from the second Sunday of March to the first of November.
inline constexpr const char* kEastern = "EST5EDT,M3.2.0,M11.1.0";

}  // namespace Qor::Utils::test
