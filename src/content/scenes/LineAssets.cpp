#include "content/scenes/LineAssets.h"

#include "network/SubwayData.h"
#include "network/SubwayDataParser.h"

std::shared_ptr<SubwayData> LineAssets::Stored() {
    static const std::shared_ptr<SubwayData> lines =
        SubwayDataParser::ReadLines(SubwayDataParser::LinesFile(SubwayDataParser::DefaultAssetsRoot()));
    return lines;
}
