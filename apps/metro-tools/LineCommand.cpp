/*
 * Serves three line actions: composing a random line into the stored description, printing a
 * stored line, and writing a long line into a separate folder. RunLine takes the action word and
 * passes the remaining arguments to one handler. The handler reads its arguments and calls Done
 * before it loads or writes lines, so a mistyped command leaves the files as they were. Generate
 * and Show work on the stored lines under the assets folder, while Long leaves the writing to
 * LongLine::Write.
 */
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "Commands.h"
#include "content/segments/SegmentLibrary.h"
#include "network/SubwayData.h"
#include "network/SubwayDataParser.h"
#include "network/tools/LineAuthor.h"
#include "network/tools/LongLine.h"
#include "platform/app/CommandLineNumber.h"

namespace {

// Split on ';' only: names keep their blanks ("Arbatskaya " is a different station from "Arbatskaya").
std::vector<std::string> StationList(const std::string& text) {
    // For "A;B" the first pass finds ';' at 1 and stores "A", the second starts at 2, finds no ';'
    // and returns after storing "B". A trailing ';' leaves an empty last piece, so "A;" is refused
    // at position 2, and an empty text at position 1.
    std::vector<std::string> names;
    size_t from = 0;
    for (;;) {
        const size_t end = text.find(';', from);
        names.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (names.back().empty())
            throw UsageError("--stations holds an empty name (at position " + std::to_string(names.size()) +
                             ")");
        if (end == std::string::npos) return names;
        from = end + 1;
    }
}

// Turns the number parser's message into a UsageError, so a bad number ends like other bad input,
// with the usage hint and status 2.
int64_t Whole(const char* option, const std::string& text, int64_t min, int64_t max) {
    std::string error;
    const auto number = platform::CommandLineNumber::Whole(option, text, min, max, error);
    if (!number) throw UsageError(error);
    return *number;
}

// The upper bound is UINT32_MAX, so the cast cannot change the value.
uint32_t Seed(const std::string& text) {
    return static_cast<uint32_t>(Whole("--seed", text, 0, UINT32_MAX));
}

int Generate(Arguments& args, const std::filesystem::path& assets) {
    const std::string name = args.RequiredOption("--name");
    const std::vector<std::string> stations = StationList(args.RequiredOption("--stations"));
    const uint32_t seed = Seed(args.RequiredOption("--seed"));
    args.Done();
    // A missing file is fine here: the generated line then becomes the first one stored.
    const std::shared_ptr<SubwayData> data = ReadStoredLines(assets, false);
    // This works on the data in memory. The file is touched only by WriteStoredLines, so an
    // exception thrown here leaves the stored lines unchanged.
    const SubwayData::LineInfo& line =
        LineAuthor::Generate(data, SegmentLibrary::Install, name, stations, seed);
    std::printf("Line %s: %d stations, %zu segments from seed %u\n", line.Name.c_str(), line.StationsCount(),
                line.Nodes.size(), seed);
    WriteStoredLines(*data, assets);
    std::printf("Wrote %s\n", SubwayDataParser::LinesFile(assets).c_str());
    return 0;
}

int Show(Arguments& args, const std::filesystem::path& assets) {
    const std::string name = args.Next("line name");
    args.Done();
    const std::shared_ptr<SubwayData> data = ReadStoredLines(assets, true);
    // Checked before the lookup by name below, so an unknown line ends in an error that lists the
    // stored names.
    if (!data->ContainStation(name)) {
        std::string stored;
        for (const SubwayData::LineInfo& line : data->Lines)
            stored += (stored.empty() ? "" : ", ") + line.Name;
        throw std::runtime_error("there is no line \"" + name + "\" in " +
                                 SubwayDataParser::LinesFile(assets).string() +
                                 " (stored: " + (stored.empty() ? "none" : stored) + ")");
    }
    const SubwayData::LineInfo& line = (*data)[name];
    std::printf("Line %s: %d stations, %zu segments\n", line.Name.c_str(), line.StationsCount(),
                line.Nodes.size());
    for (size_t p = 0; p < line.Nodes.size(); ++p) {
        const SubwayData::SubwayNodeGenerationData& node = line.Nodes[p];
        std::printf("  %3zu  %-7s id %d%s  at %s  turned %s\n", p + 1, ToString(node.type), node.id,
                    node.inversed ? "  inversed" : "", VectorText(node.position).c_str(),
                    VectorText(node.rotation).c_str());
    }
    std::printf("Stations:\n");
    for (size_t i = 0; i < line.stations.size(); ++i)
        std::printf("  %3zu  \"%s\"\n", i + 1, line.stations[i].c_str());
    return 0;
}

int SegmentCount(const std::string& text) {
    // Far past the longest line measured (4 001), short of one whose generation would take minutes.
    constexpr int64_t kMaxSegments = 100001;
    const int segments = static_cast<int>(Whole("--segments", text, 1, kMaxSegments));
    // Called only for its check, the result is dropped. A count it refuses arrives as
    // std::invalid_argument and leaves as a UsageError, before the remaining options are read.
    try {
        LongLine::StationsFor(segments);
    } catch (const std::invalid_argument& e) {
        throw UsageError(std::string("--segments: ") + e.what());
    }
    return segments;
}

int Long(Arguments& args, const std::filesystem::path& assets) {
    const int segments = SegmentCount(args.RequiredOption("--segments"));
    const std::filesystem::path into = args.RequiredOption("--into");
    // The default is text, so it passes through the same parsing as a given seed.
    const uint32_t seed = Seed(args.Option("--seed").value_or("1"));
    args.Done();
    const SubwayData::LineInfo line = LongLine::Write(assets, into, segments, seed, SegmentLibrary::Install);
    std::printf("Line %s: %d stations, %zu segments from seed %u\n", line.Name.c_str(), line.StationsCount(),
                line.Nodes.size(), seed);
    std::printf("Wrote %s\n", into.c_str());
    return 0;
}

}  // namespace

int RunLine(Arguments& args, const std::filesystem::path& assets) {
    // The action has to come directly after "line", because it is taken before a handler removes
    // its options.
    const std::string action = args.Next("line action (generate, show or long)");
    if (action == "generate") return Generate(args, assets);
    if (action == "show") return Show(args, assets);
    if (action == "long") return Long(args, assets);
    throw UsageError("unknown line action \"" + action + "\" (generate, show or long)");
}
