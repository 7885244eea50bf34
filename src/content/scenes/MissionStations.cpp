/*
 * Looks up both end stations of each mission in the stored line by exact, case-sensitive name, and
 * stops at the first one absent.
 */
#include "content/scenes/MissionStations.h"

#include <algorithm>

std::optional<std::string> MissionStations::Damage(const SubwayData::LineInfo& line, int line_number,
                                                   const std::vector<Mission>& missions) {
    const auto lacks = [&line](const std::string& station) {
        return std::find(line.stations.begin(), line.stations.end(), station) == line.stations.end();
    };
    for (size_t k = 0; k < missions.size(); ++k) {
        const Mission& mission = missions[k];
        // The start is tried before the finish, so a mission lacking both is reported by its
        // start.
        for (const std::string* station : {&mission.station_start, &mission.station_finish}) {
            if (!lacks(*station)) continue;
            return "mission " + std::to_string(k + 1) + " of line " + std::to_string(line_number) +
                   " names the station \"" + *station + "\", which stored line \"" + line.Name +
                   "\" does not have";
        }
    }
    // An empty mission table also ends here, as no damage.
    return std::nullopt;
}
