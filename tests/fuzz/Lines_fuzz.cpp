// assets/lines.json: read, then written and read again, as the authoring tools do.
#include "FuzzInput.h"
#include "network/SubwayData.h"
#include "network/SubwayDataParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const auto lines = SubwayDataParser::ReadLines(fuzz::AsFile(data, size, "lines.json"));
    if (!lines) __builtin_trap();
    const auto file = fuzz::AsFile(nullptr, 0, "lines-again.json");
    if (SubwayDataParser::WriteLines(*lines, file)) SubwayDataParser::ReadLines(file);
    return 0;
}
