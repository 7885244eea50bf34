#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "network/SubwayData.h"

class SubwayGenerator;

// The editor command behind the stored lines: composes a random line with SubwayGenerator in a
// headless world of its own and stores it in a line description. The same seed, stations and
// templates always give the same line.
class LineAuthor {
public:
    // Gives a fresh generator its template sets of lines "1", "2" and "3".
    using Installer = std::function<void(SubwayGenerator&)>;

    // Stores the line under `name` in `data`, replacing a line of that name in place or appending one,
    // and returns it. The generator's own errors (an empty station list, a set without templates)
    // propagate and leave `data` as it was.
    static const SubwayData::LineInfo& Generate(const std::shared_ptr<SubwayData>& data,
                                                const Installer& install, const std::string& name,
                                                const std::vector<std::string>& stations, uint32_t seed);
};
