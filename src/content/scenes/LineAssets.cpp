#include "content/scenes/LineAssets.h"

#include <filesystem>

#include "network/SubwayData.h"
#include "network/SubwayDataParser.h"

std::shared_ptr<SubwayData> LineAssets::Stored() {
    static std::filesystem::path read_from;
    static std::shared_ptr<SubwayData> lines;
    const std::filesystem::path root = SubwayDataParser::DefaultAssetsRoot();
    if (!lines || root != read_from) {
        lines = SubwayDataParser::ReadLines(SubwayDataParser::LinesFile(root));
        read_from = root;
    }
    return lines;
}
