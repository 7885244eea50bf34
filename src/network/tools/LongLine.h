#pragma once
#include <cstdint>
#include <filesystem>

#include "network/SubwayData.h"
#include "network/tools/LineAuthor.h"

// Assets folders for measuring how the game scales with a line's length: a copy of an assets folder
// whose line "1" is a random line of the first set with as many segments as asked for.
class LongLine {
public:
    // Stations of a generated line of `segments` segments: the generator lays four segments per
    // station and one more end, so only 4k + 1 segments (k >= 1) can be had. Throws
    // std::invalid_argument for any other count.
    static int StationsFor(int segments);
    // Copies `from` into `to` (made if missing, files of the same name replaced) and stores there, as
    // line "1", a line of `segments` segments with stations "Station 1", "Station 2", ... Throws
    // std::invalid_argument for a count StationsFor refuses, std::runtime_error when a file cannot
    // be copied or written.
    static SubwayData::LineInfo Write(const std::filesystem::path& from, const std::filesystem::path& to,
                                      int segments, uint32_t seed, const LineAuthor::Installer& install);
};
