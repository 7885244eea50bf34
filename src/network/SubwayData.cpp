/*
 * Looks lines up by a linear search on Name and leaves file work to SubwayDataParser. Both index
 * operators return a reference into Lines, which stops being valid once that vector reallocates.
 */
#include "network/SubwayData.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Deducing the container type lets one body serve both operators: a const vector gives a const
// reference, a plain one a writable reference.
template <class Lines>
auto& FindLine(Lines& lines, const std::string& name) {
    auto it = std::find_if(lines.begin(), lines.end(), [&](const auto& line) { return line.Name == name; });
    if (it == lines.end()) throw std::out_of_range("SubwayData has no line named \"" + name + "\"");
    return *it;
}
}  // namespace

bool SubwayData::ContainStation(const std::string& name) const {
    return std::any_of(Lines.begin(), Lines.end(), [&](const LineInfo& line) { return line.Name == name; });
}

SubwayData::LineInfo& SubwayData::operator[](const std::string& name) {
    return FindLine(Lines, name);
}

const SubwayData::LineInfo& SubwayData::operator[](const std::string& name) const {
    return FindLine(Lines, name);
}

std::shared_ptr<SubwayData> SubwayData::Load(const std::filesystem::path& assets_root) {
    return SubwayDataParser::ReadLines(SubwayDataParser::LinesFile(assets_root));
}

bool SubwayData::Save(const std::filesystem::path& assets_root) const {
    return SubwayDataParser::WriteLines(*this, SubwayDataParser::LinesFile(assets_root));
}
