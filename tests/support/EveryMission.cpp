/*
 * Makes each line current in turn, lets SetMissions fill the shared table and counts its entries.
 */
#include "support/EveryMission.h"

#include <utility>

#include "progress/StaticData.h"

std::string LineMission::Name() const {
    return "line " + std::to_string(line) + " mission " + std::to_string(mission);
}

std::vector<LineMission> EveryMission() {
    const int line_before = StaticData::CurrentLine;
    std::vector<Mission> table_before = StaticData::missions;
    std::vector<LineMission> all;
    for (int line = 1; line <= StaticData::LineCount(); ++line) {
        StaticData::CurrentLine = line;
        StaticData::SetMissions();
        for (int mission = 1; mission <= static_cast<int>(StaticData::missions.size()); ++mission)
            all.push_back({line, mission});
    }
    // The saved table is moved back, not rebuilt with SetMissions, so one that a caller had
    // altered returns as it was.
    StaticData::CurrentLine = line_before;
    StaticData::missions = std::move(table_before);
    return all;
}
