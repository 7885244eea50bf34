/*
 * Checks how a stop's distance becomes a grade, and how a run's grades and spare time become stars
 * and a hint about the third star. The tests are tables of cases run through StopGrade's
 * functions, with no world or saved progress needed. Values sit on and just beside each limit, so
 * moving a bound or changing a strict comparison to a loose one shows up here.
 */
#include "missions/StopGrade.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Grade = StopGrade::Grade;

// An empty grade means the stop does not count, being at or beyond the tolerance.
struct GradeCase {
    float distance;
    float tolerance;
    std::optional<Grade> grade;
};

// The upper bounds are 0.5, 2 and 5 m, each inclusive, and Fair runs from there up to the
// tolerance. The tolerance cuts off the grades without rescaling them: with 3 m, a stop at 2.5 m
// is still Good, but one at 3.0 m gets nothing although Good reaches to 5 m.
TEST(StopGrade, EachBoundBelongsToTheBetterGradeAndTheToleranceIsStrict) {
    const GradeCase cases[] = {
        {0.0f, 9.0f, Grade::Perfect},
        {0.5f, 9.0f, Grade::Perfect},
        {0.51f, 9.0f, Grade::Great},
        {2.0f, 9.0f, Grade::Great},
        {2.01f, 9.0f, Grade::Good},
        {5.0f, 9.0f, Grade::Good},
        {5.01f, 9.0f, Grade::Fair},
        {8.99f, 9.0f, Grade::Fair},
        {9.0f, 9.0f, std::nullopt},
        {12.0f, 9.0f, std::nullopt},
        {2.5f, 3.0f, Grade::Good},
        {3.0f, 3.0f, std::nullopt},
        // Measured past the sign as well as short of it.
        {-0.4f, 9.0f, Grade::Perfect},
    };
    for (const GradeCase& c : cases)
        EXPECT_EQ(StopGrade::Of(c.distance, c.tolerance), c.grade)
            << c.distance << " m with a tolerance of " << c.tolerance;
}

TEST(StopGrade, TheBannerGivesTheMetresToTheTenthAndTheGrade) {
    EXPECT_EQ(StopGrade::Banner(0.34f, Grade::Perfect), "0.3 m \u2014 PERFECT");
    // Rounding touches the text alone: 4.96 m prints as 5.0, while the grade is the one passed in.
    EXPECT_EQ(StopGrade::Banner(4.96f, Grade::Good), "5.0 m \u2014 GOOD");
    EXPECT_EQ(StopGrade::Banner(7.2f, Grade::Fair), "7.2 m \u2014 FAIR");
}

// The limit and the spare time are in seconds and stay 0 in the untimed cases.
struct StarsCase {
    const char* what;
    std::vector<Grade> grades;
    bool timed;
    float limit, spare;
    int stars;
};

// Spare time is judged as a share of the limit: 60 of 300 s is a fifth and keeps three stars, 59
// gives two, 30 is a tenth and still gives two, 29 gives one. A timed run gets the lower of the
// time and stop results, and a run with no graded stops loses nothing for them.
TEST(StopGrade, StarsComeFromTheWorstStopAndTheSpareTime) {
    const StarsCase cases[] = {
        {"one perfect stop", {Grade::Perfect}, false, 0, 0, 3},
        {"great counts as perfect", {Grade::Perfect, Grade::Great}, false, 0, 0, 3},
        {"one good stop among perfect ones", {Grade::Perfect, Grade::Good, Grade::Perfect}, false, 0, 0, 2},
        {"a fair stop", {Grade::Great, Grade::Fair}, false, 0, 0, 1},
        {"no stop to grade", {}, false, 0, 0, 3},
        {"a fifth of the time to spare", {Grade::Perfect}, true, 300, 60, 3},
        {"just under a fifth", {Grade::Perfect}, true, 300, 59, 2},
        {"a tenth", {Grade::Perfect}, true, 300, 30, 2},
        {"under a tenth", {Grade::Perfect}, true, 300, 29, 1},
        {"time and stops: the fewer", {Grade::Good}, true, 300, 100, 2},
        {"time and stops: the fewer, the other way", {Grade::Perfect}, true, 120, 5, 1},
    };
    for (const StarsCase& c : cases) {
        std::vector<StopGrade::Graded> stops;
        // The name and the number are the same for each stop, so the grade alone tells the cases
        // apart.
        for (Grade grade : c.grades) stops.push_back({"A", 0.0f, grade});
        EXPECT_EQ(StopGrade::Stars(stops, c.timed, c.limit, c.spare), c.stars) << c.what;
    }
}

// The win panel tells a run short of three stars what the third one needs, and nothing otherwise.
TEST(StopGrade, TheThirdStarNamesWhatWasMissing) {
    struct Case {
        const char* what;
        std::vector<Grade> grades;
        bool timed;
        float limit, spare;
        const char* needs;
    };
    // The spare time asked for is a fifth of the limit, rounded up to whole seconds: 120 gives 24,
    // and 61 gives 12.2, shown as 13. Rounding down would promise a star for a time that falls
    // short. Great stops are within 2 m and need no hint.
    const Case cases[] = {
        {"three stars", {Grade::Perfect, Grade::Great}, true, 300, 60, ""},
        {"a good stop", {Grade::Good}, false, 0, 0, "Third star: stop within 2 m of every sign"},
        {"too little spare", {Grade::Perfect}, true, 120, 10, "Third star: finish with 24 s to spare"},
        {"both", {Grade::Fair}, true, 300, 0,
         "Third star: stop within 2 m of every sign and finish with 60 s to spare"},
        {"an odd limit rounds the seconds up", {Grade::Perfect}, true, 61, 0, "Third star: finish with 13 s to spare"},
    };
    for (const Case& c : cases) {
        std::vector<StopGrade::Graded> stops;
        for (Grade grade : c.grades) stops.push_back({"A", 0.0f, grade});
        EXPECT_EQ(StopGrade::ThirdStarNeeds(stops, c.timed, c.limit, c.spare), c.needs) << c.what;
    }
}

}  // namespace
