/*
 * Holds the way points of a rail for its two directions and passes loading and saving to
 * SubwayDataParser. Load and Save build the path from the same three values, so they meet at the
 * same file.
 */
#include "network/RailData.h"

// Replaces both lists in memory; nothing reaches the disk until Save.
void RailData::Write(const std::vector<platform::Vector3>& Dir, const std::vector<platform::Vector3>& Rev) {
    DirectWayPoints = Dir;
    ReversWayPoints = Rev;
}

std::shared_ptr<RailData> RailData::Load(const std::string& set, const std::string& template_name,
                                         const std::filesystem::path& assets_root, std::string* damage) {
    return SubwayDataParser::ReadRail(SubwayDataParser::RailFile(set, template_name, assets_root), damage);
}

bool RailData::Save(const std::string& set, const std::string& template_name,
                    const std::filesystem::path& assets_root) const {
    return SubwayDataParser::WriteRail(*this, SubwayDataParser::RailFile(set, template_name, assets_root));
}
