// assets/rails/<set>/<template>.json: one template's way-points.
#include "FuzzInput.h"
#include "network/RailData.h"
#include "network/SubwayDataParser.h"

// Goes through a scratch file because ReadRail takes a path; even garbage must give a non-empty
// result, or it traps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const auto rail = SubwayDataParser::ReadRail(fuzz::AsFile(data, size, "rail.json"));
    if (!rail) __builtin_trap();
    return 0;
}
