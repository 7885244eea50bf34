// metro-sim: one run of the game headless from a scenario file, its events as JSON lines on stdout.
#include <iostream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "services/ServicesConfig.h"
#include "sim/SimCommand.h"

int main(int argc, char** argv) {
    // The game's plain diagnostics ("STOPPED", "GO", ...) would drown the warnings on stderr.
    platform::Log::SetQuietBelow(platform::LogLevel::Warning);
    // Headless runs download nothing (no web transport), so every run of a scenario is the same.
    ServicesConfig::Current().Apply();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return SimCommand::Run(args, std::cin, std::cout, std::cerr);
}
