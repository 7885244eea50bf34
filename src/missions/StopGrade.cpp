/*
 * Grades a stop by its distance from the sign and turns a mission's grades and spare time into one
 * to three stars. Nothing is stored: callers pass the graded stops in each time. The third-star
 * hint asks the same two star functions as the total, so both agree on what fell short.
 */
#include "missions/StopGrade.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::optional<StopGrade::Grade> StopGrade::Of(float distance, float tolerance) {
    const float d = std::fabs(distance);
    // Negated so that a NaN distance gets no grade either. A tolerance below a band's bound cuts
    // that band short: at 1.5 m, a stop 1.8 m away has no grade.
    if (!(d < tolerance)) return std::nullopt;
    if (d <= kPerfect) return Grade::Perfect;
    if (d <= kGreat) return Grade::Great;
    if (d <= kGood) return Grade::Good;
    return Grade::Fair;
}

const char* StopGrade::Name(Grade grade) {
    switch (grade) {
        case Grade::Perfect:
            return "PERFECT";
        case Grade::Great:
            return "GREAT";
        case Grade::Good:
            return "GOOD";
        case Grade::Fair:
            break;
    }
    return "FAIR";
}

std::string StopGrade::Banner(float distance, Grade grade) {
    char metres[32];
    std::snprintf(metres, sizeof metres, "%.1f m", static_cast<double>(std::fabs(distance)));
    return std::string(metres) + " \u2014 " + Name(grade);
}

int StopGrade::StarsForStops(const std::vector<Graded>& stops) {
    int stars = kMostStars;
    for (const Graded& stop : stops) {
        const int worth = stop.grade == Grade::Fair ? 1 : stop.grade == Grade::Good ? 2 : kMostStars;
        stars = std::min(stars, worth);
    }
    return stars;
}

int StopGrade::StarsForTime(float limit, float spare) {
    // Keeps the division below from meeting a zero limit.
    if (limit <= 0.0f) return kMostStars;
    const float share = spare / limit;
    if (share >= kThreeStarSpare) return kMostStars;
    return share >= 0.1f ? 2 : 1;
}

int StopGrade::Stars(const std::vector<Graded>& stops, bool timed, float limit, float spare) {
    const int stars = StarsForStops(stops);
    return timed ? std::min(stars, StarsForTime(limit, spare)) : stars;
}

std::string StopGrade::ThirdStarNeeds(const std::vector<Graded>& stops, bool timed, float limit, float spare) {
    std::string needs;
    if (StarsForStops(stops) < kMostStars) {
        char metres[48];
        std::snprintf(metres, sizeof metres, "stop within %.0f m of every sign", static_cast<double>(kGreat));
        needs = metres;
    }
    if (timed && StarsForTime(limit, spare) < kMostStars) {
        // Rounded up so that the advice suffices: a 62 s limit needs 12.4 s, shown as 13.
        const int seconds = static_cast<int>(std::ceil(limit * kThreeStarSpare));
        if (!needs.empty()) needs += " and ";
        needs += "finish with " + std::to_string(seconds) + " s to spare";
    }
    return needs.empty() ? needs : "Third star: " + needs;
}
