// metro-tools: authoring of the committed assets. Rail way-points from the segment templates, random
// lines from fixed seeds, lines placed on marker maps; see the usage text below.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "Arguments.h"
#include "Commands.h"
#include "network/SubwayDataParser.h"
#include "platform/core/Log.h"

namespace {

// A raw string, so line breaks and columns print as they stand here. Commands and options added
// below need their entry in it by hand.
constexpr const char* kUsage = R"(usage: metro-tools [--assets DIR] [--verbose] COMMAND ...

  rails                                  walk the probe over every segment template of sets 1-3 and
                                         write rails/<set>/<template>.json
  line generate --name N --stations "A;B;..." --seed S
                                         compose a random line and store it in lines.json as line N
  line show N                            print the segments and stations of stored line N
  line long --segments N --into DIR [--seed S]
                                         copy the assets folder to DIR with line 1 replaced by a
                                         random line of N = 4k + 1 segments (metro-sim --assets DIR)
  nodes --map FILE [--save NAME]         place segments on the markers of a JSON marker map, chain
                                         and link them, print the chain; --save stores it as line NAME

  --assets DIR   the assets folder to read and write (default: the repository's assets/)
  --verbose      also print the engine's progress lines (probe walks, saved stations)
)";

// Takes the global options first, wherever they stand, so the command is the first word left and
// "rails --verbose" means the same as "--verbose rails".
int Run(Arguments& args) {
    const std::filesystem::path assets =
        args.Option("--assets").value_or(SubwayDataParser::DefaultAssetsRoot().string());
    // Set before the command runs, so that its progress lines are held back from the start while
    // warnings still show.
    if (!args.Flag("--verbose")) platform::Log::SetQuietBelow(platform::LogLevel::Warning);
    const std::string command = args.Next("command (rails, line or nodes)");
    if (command == "rails") return RunRails(args, assets);
    if (command == "line") return RunLine(args, assets);
    if (command == "nodes") return RunNodes(args, assets);
    // Help that was asked for goes to stdout with status 0; a usage mistake gets one line on
    // stderr instead.
    if (command == "help" || command == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    throw UsageError("unknown command \"" + command + "\"");
}

}  // namespace

// Maps the outcome to the exit status: the command's own result, 2 for a UsageError, 1 for another
// std::exception.
int main(int argc, char** argv) {
    Arguments args(std::vector<std::string>(argv + 1, argv + argc));
    try {
        // UsageError is itself a std::exception, so its handler must stay first, or bad usage
        // would exit with 1 and without the hint.
        return Run(args);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "metro-tools: %s (see metro-tools help)\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "metro-tools: %s\n", e.what());
        return 1;
    }
}
