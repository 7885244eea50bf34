/*
 * Checks the fixed date-time text in both directions and the conversion from UTC to local time.
 * Format cuts to whole seconds, and Parse accepts only exactly that form, returning nothing for
 * the rest. Time points here are plain calendar values, so a local time is simply a shifted one.
 */
#include "services/Qor/Utils/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ScopedTimeZone.h"

namespace Qor::Utils {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

WallClock::TimePoint At(year_month_day date, seconds time_of_day) {
    return sys_days{date} + time_of_day;
}

TEST(WallClockTest, FormatWritesTheFixedPaddedFormAndDropsTheFraction) {
    EXPECT_EQ(WallClock::Format(At(2026y / 12 / 22, 20h + 33min + 38s) + 999ms), "12/22/2026 20:33:38");
    EXPECT_EQ(WallClock::Format(At(2026y / 1 / 2, 3h + 4min + 5s)), "01/02/2026 03:04:05");
    // One nanosecond before midnight must round down, to the last second of the old year, and not
    // to the nearest second.
    EXPECT_EQ(WallClock::Format(At(2027y / 1 / 1, 0s) - 1ns), "12/31/2026 23:59:59");
}

TEST(WallClockTest, ParseReadsBackWhatFormatWrote) {
    // The last two values are the outermost midnights that a signed 64-bit count of nanoseconds
    // from 1970 can hold. The midnights one day further out are among the refused texts below.
    for (const WallClock::TimePoint value : {At(2026y / 12 / 22, 20h + 33min + 38s), At(2028y / 2 / 29, 0s),
                                             At(1999y / 12 / 31, 23h + 59min + 59s), At(1970y / 1 / 1, 0s),
                                             At(2262y / 4 / 11, 0s), At(1677y / 9 / 22, 0s)}) {
        const std::string text = WallClock::Format(value);
        EXPECT_EQ(WallClock::Parse(text), value) << text;
    }
}

TEST(WallClockTest, ParseRejectsAnythingButTheFixedForm) {
    for (const char* text : {
             "",
             "12/22/2026",
             "12/22/2026 20:33:38 ",
             "1/2/2026 3:04:05",     // unpadded
             "22.12.2026 20:33:38",  // another culture's form
             "2026-12-22 20:33:38",
             "12/22/2026T20:33:38",
             "12/22/2026 20:33:3x",
             "13/01/2026 00:00:00",
             "00/10/2026 00:00:00",
             "02/29/2027 00:00:00",  // not a leap year
             "04/31/2026 00:00:00",
             "12/22/2026 24:00:00",
             "12/22/2026 23:60:00",
             "12/22/2026 23:59:60",
             // Past what the clock's nanosecond count can hold (years 1678 to 2261).
             "01/01/2300 00:00:00",
             "04/12/2262 00:00:00",
             "01/01/1600 00:00:00",
             "09/21/1677 00:00:00",
         }) {
        EXPECT_EQ(WallClock::Parse(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(WallClockTest, FromUtcFollowsTheLocalZoneIncludingDaylightSaving) {
    const test::ScopedTimeZone eastern(test::kEastern);
    // The fraction survives the conversion; only Format drops it.
    EXPECT_EQ(WallClock::FromUtc(At(2026y / 12 / 22, 20h + 33min + 38s) + 250ms),
              At(2026y / 12 / 22, 15h + 33min + 38s) + 250ms);
    // July has daylight saving, so the shift is four hours and not five: 02:00 on 1 July becomes
    // 22:00 on 30 June.
    EXPECT_EQ(WallClock::FromUtc(At(2026y / 7 / 1, 2h)), At(2026y / 6 / 30, 22h));
}

}  // namespace
}  // namespace Qor::Utils
