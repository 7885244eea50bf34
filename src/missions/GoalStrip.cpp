/*
 * Turns a mission's finish, stop rule and optional speed and time challenges into one line of
 * text, and puts it on the strip unless the run is a free ride.
 */
#include "missions/GoalStrip.h"

#include <cmath>

#include "missions/Timer.h"
#include "platform/core/GameObject.h"

namespace {

constexpr const char* kSeparator = "  \u00b7  ";

}  // namespace

std::string GoalStrip::Describe(const Mission& mission) {
    std::string goal = "To " + mission.station_finish;
    goal += kSeparator;
    goal += mission.can_ignore_stations ? "no stops needed" : "all stops";
    // Speed is rounded, so 49.6 reads 50, while the time limit below loses its fraction.
    if (mission.max_speed_challenge)
        goal += kSeparator + std::string("reach ") +
                std::to_string(static_cast<int>(std::lround(mission.max_speed))) + " km/h";
    if (mission.time_limit_challenge)
        goal += std::string(kSeparator) + "in " + Timer::TimeToString(static_cast<int>(mission.time_limit));
    return goal;
}

void GoalStrip::Show(const Mission& mission) {
    gameObject()->SetActive(!mission.freeride);
    if (!mission.freeride) label->text = Describe(mission);
}
