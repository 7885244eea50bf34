#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Qor::Utils {

// Local date-times as the settings and the clock texts keep them: a wall-clock reading carried in a
// system_clock::time_point as if it were UTC. Day arithmetic on such values is calendar arithmetic
// (floor<days> is local midnight, a day is always 24 hours across a daylight-saving change), and the
// text round trip is exact because no time zone is consulted on the way back.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The one text form written and read back: culture-invariant, whole seconds, 24-hour clock, every
    // field zero-padded, e.g. "12/22/2026 20:33:38". A device's language change cannot make it unreadable.
    static constexpr std::string_view kTextForm = "MM/dd/yyyy HH:mm:ss";

    WallClock() = delete;

    // The device's local wall-clock reading now.
    static TimePoint Now();
    // The local wall-clock reading at the UTC instant `utc`, daylight saving included.
    static TimePoint FromUtc(TimePoint utc);

    // The calendar reading of `t` in kTextForm; the sub-second part is dropped, not rounded.
    static std::string Format(TimePoint t);
    // Reads kTextForm strictly (the exact length, padding and separators, a real calendar date and
    // clock time); anything else is nullopt.
    static std::optional<TimePoint> Parse(std::string_view text);
};

}  // namespace Qor::Utils
