#pragma once
#include <optional>
#include <string>
#include <vector>

#include "network/SubwayData.h"
#include "progress/Mission.h"

// The mission table is ours, the line comes from the assets folder: a station a mission starts or
// finishes at that the line lacks would make the mission unwinnable without a word.
class MissionStations {
public:
    MissionStations() = delete;

    // What is wrong, naming the first mission (1-based) and the station its line `line_number` lacks;
    // nothing when every mission's stations are on the line.
    static std::optional<std::string> Damage(const SubwayData::LineInfo& line, int line_number,
                                             const std::vector<Mission>& missions);
};
