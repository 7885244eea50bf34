// metro-sim: runs the game headless. For now it steps an empty scene for a number of frames.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/World.h"
#include "sim/FrameRunner.h"

int main(int argc, char** argv) {
    long frames = 100;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: metro-sim [--frames N]\n");
            return 2;
        }
    }
    if (frames < 0) {
        std::fprintf(stderr, "metro-sim: --frames must be 0 or more\n");
        return 2;
    }
    platform::World world;
    FrameRunner::Result r = FrameRunner::Run(world, static_cast<uint64_t>(frames));
    std::printf("{\"event\":\"summary\",\"frames\":%llu,\"time\":%.2f}\n",
                static_cast<unsigned long long>(r.frames), r.simulated_seconds);
    return 0;
}
