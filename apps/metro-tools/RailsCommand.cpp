/*
 * Bakes the rail files of the whole segment library through RailBaker, then prints one line per
 * result and a total; leftover arguments are refused before baking starts.
 */
#include <cstdio>

#include "Commands.h"
#include "network/tools/RailBaker.h"

int RunRails(Arguments& args, const std::filesystem::path& assets) {
    args.Done();
    const std::vector<RailBaker::Baked> baked = RailBaker::BakeLibrary(assets);
    for (const RailBaker::Baked& one : baked)
        std::printf("rails/%s/%s.json: %zu direct, %zu revers points\n", one.set.c_str(),
                    one.template_name.c_str(), one.direct_points, one.revers_points);
    std::printf("Wrote %zu rail files under %s\n", baked.size(), (assets / "rails").c_str());
    return 0;
}
