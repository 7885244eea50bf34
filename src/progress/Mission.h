#pragma once
#include <string>

// One run on one line: from station_start to station_finish, under the conditions switched on below.
// Station names are compared byte for byte with the stations of the line, blanks included.
struct Mission {
    std::string station_start;
    std::string station_finish;
    // Coins paid on winning.
    int reward;
    // Passing the finish's stop sign or leaving the finish wins; no stop is needed there.
    bool just_reach = false;
    // The train starts one segment before station_start and must stop there too.
    bool distance_before_station = false;
    bool max_speed_challenge = false;
    // Displayed km/h that must have been reached at least once before the stop at the finish.
    float max_speed = 0.0f;
    bool time_limit_challenge = false;
    // Countdown in seconds; only whole seconds count.
    float time_limit = 0.0f;
    // Intermediate stations may be passed without stopping; otherwise every station is a stop.
    bool can_ignore_stations = false;
    bool freeride = false;
    // Hides the door button.
    bool is_freight_train = false;
    bool night = false;
    bool rain = false;
    // Kept for the record's shape; nothing reads it.
    bool without_stops = false;

    Mission(std::string start, std::string end, int reward);
};
