/*
 * Turns UTC instants into local wall-clock readings, and readings into one fixed text and back.
 * Now goes through FromUtc, the one step that consults the time zone; Format and Parse work on
 * calendar fields alone.
 */
#include "services/Qor/Utils/WallClock.h"

#include <cstdio>
#include <ctime>

namespace Qor::Utils {

using namespace std::chrono;

WallClock::TimePoint WallClock::Now() {
    return FromUtc(system_clock::now());
}

WallClock::TimePoint WallClock::FromUtc(TimePoint utc) {
    // floor rounds down before 1970 as well, so the remainder utc - whole is never negative: -0.5
    // s gives -1 s and a remainder of 0.5 s.
    const auto whole = floor<seconds>(utc);
    const std::time_t stamp = whole.time_since_epoch().count();
    std::tm local{};
    localtime_r(&stamp, &local);
    // tm counts years from 1900 and months from 0, so 126 and 11 become December 2026.
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    return sys_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec} +
           (utc - whole);
}

std::string WallClock::Format(TimePoint t) {
    // Flooring to the day leaves t - midnight between 0 and 24 hours, also for dates before 1970.
    const auto midnight = floor<days>(t);
    const year_month_day date{midnight};
    const hh_mm_ss clock{floor<seconds>(t - midnight)};
    char text[64];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<WallClock::TimePoint> WallClock::Parse(std::string_view text) {
    // Letters of kTextForm stand for digits, everything else must match as it is.
    if (text.size() != kTextForm.size()) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit_expected =
            (kTextForm[i] >= 'A' && kTextForm[i] <= 'Z') || (kTextForm[i] >= 'a' && kTextForm[i] <= 'z');
        const bool is_digit = text[i] >= '0' && text[i] <= '9';
        if (digit_expected ? !is_digit : text[i] != kTextForm[i]) return std::nullopt;
    }
    // The search is case-sensitive, which keeps "MM" (month, at 0) apart from "mm" (minute, at
    // 14): "12/22/2026 20:33:38" gives 12 and 33. The loop above has already proved that these
    // positions hold digits.
    const auto field = [text](std::string_view letters) {
        const size_t at = kTextForm.find(letters);
        int value = 0;
        for (size_t i = at; i < at + letters.size(); ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const year_month_day date{year{field("yyyy")}, month{static_cast<unsigned>(field("MM"))},
                              day{static_cast<unsigned>(field("dd"))}};
    const int h = field("HH"), m = field("mm"), s = field("ss");
    // The digit check lets 02/30 or 24:00:00 through; they are refused here, as is a leap second
    // written as 60.
    if (!date.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
    // Counted in seconds first: the clock's nanoseconds hold only about 292 years either side of 1970,
    // and a stored year past them must not wrap round to another date.
    const sys_seconds at = sys_days{date} + hours{h} + minutes{m} + seconds{s};
    // ceil and floor move both limits inward to whole seconds, so the cast below cannot overflow.
    if (at < ceil<seconds>(TimePoint::min()) || at > floor<seconds>(TimePoint::max())) return std::nullopt;
    return time_point_cast<TimePoint::duration>(at);
}

}  // namespace Qor::Utils
