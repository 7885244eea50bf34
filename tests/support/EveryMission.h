#pragma once
#include <string>
#include <vector>

// One mission of one line.
struct LineMission {
    int line;
    int mission;

    // "line L mission M", for a test's trace.
    std::string Name() const;
};

// Every mission of every line that has a mission table (line 1 to StaticData::LineCount(), mission 1
// to the size of its table), read from the tables themselves so that a sweep over it follows them as
// they grow. StaticData's current line and mission table are left as they were.
std::vector<LineMission> EveryMission();
