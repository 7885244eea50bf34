/*
 * Makes a copy of a data folder in which line "1" is replaced by a generated line of a chosen
 * length. The segment count is turned into a station count, the folder is copied, and the line is
 * composed and written in the copy.
 */
#include "network/tools/LongLine.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "network/SubwayDataParser.h"

int LongLine::StationsFor(int segments) {
    if (segments < 5 || (segments - 1) % 4 != 0)
        throw std::invalid_argument("a generated line has 4k + 1 segments (5, 9, ..., 1001, ...), not " +
                                    std::to_string(segments));
    // One station gives 5 segments: tunnel, station, tunnel and two ends. Each further station
    // adds three tunnels and itself, so 9 segments mean 2 stations and 1001 mean 250.
    return (segments - 1) / 4;
}

SubwayData::LineInfo LongLine::Write(const std::filesystem::path& from, const std::filesystem::path& to,
                                     int segments, uint32_t seed, const LineAuthor::Installer& install) {
    std::vector<std::string> stations(static_cast<size_t>(StationsFor(segments)));
    for (size_t i = 0; i < stations.size(); ++i) stations[i] = "Station " + std::to_string(i + 1);
    std::error_code ec;
    std::filesystem::create_directories(to, ec);
    if (!ec)
        std::filesystem::copy(
            from, to,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    // Reports a failure of either step, since the copy is skipped when the folder could not be
    // made.
    if (ec)
        throw std::runtime_error("cannot copy " + from.string() + " to " + to.string() + ": " + ec.message());
    const std::shared_ptr<SubwayData> data = SubwayDataParser::ReadLines(SubwayDataParser::LinesFile(to));
    // Copied out, because `data` is released when this function returns.
    SubwayData::LineInfo line = LineAuthor::Generate(data, install, "1", stations, seed);
    if (!SubwayDataParser::WriteLines(*data, SubwayDataParser::LinesFile(to)))
        throw std::runtime_error(SubwayDataParser::LinesFile(to).string() + " cannot be written");
    return line;
}
