/*
 * Reads the stored lines on the first request for an assets root and keeps them, with any damage
 * text, in a service of the current world. Stored hands out what was read without looking at the
 * damage; RequireWhole turns the kept damage, then that of the named segment sets, into an
 * exception.
 */
#include "content/scenes/LineAssets.h"

#include <filesystem>
#include <map>

#include "content/segments/SegmentLibrary.h"
#include "network/SubwayData.h"
#include "network/SubwayDataParser.h"
#include "platform/core/BrokenAsset.h"
#include "platform/core/World.h"

namespace {

struct Read {
    std::shared_ptr<SubwayData> lines;
    std::string damage;  // empty: the file read whole
};

// Once per run and assets folder: the run's generator takes the lines as its own.
struct ReadLines {
    explicit ReadLines(platform::World&) {}
    std::map<std::filesystem::path, Read> read;
};

const Read& ReadOnce() {
    auto& read = platform::World::CurrentService<ReadLines>().read;
    const std::filesystem::path root = SubwayDataParser::DefaultAssetsRoot();
    auto found = read.find(root);
    if (found == read.end()) {
        Read fresh;
        const std::filesystem::path file = SubwayDataParser::LinesFile(root);
        fresh.lines = SubwayDataParser::ReadLines(file, &fresh.damage);
        // A file that reads without damage but lists no lines counts as damaged too.
        if (fresh.damage.empty() && fresh.lines->Lines.empty())
            fresh.damage = file.string() + ": holds no lines";
        found = read.emplace(root, std::move(fresh)).first;
    }
    // std::map leaves its elements in place, so this reference survives later insertions for other
    // roots.
    return found->second;
}

}  // namespace

std::shared_ptr<SubwayData> LineAssets::Stored() {
    return ReadOnce().lines;
}

void LineAssets::RequireWhole(const std::vector<std::string>& sets) {
    if (const std::string& damage = ReadOnce().damage; !damage.empty()) throw platform::BrokenAsset(damage);
    for (const std::string& set : sets)
        if (const std::string& damage = SegmentLibrary::Set(set).damage; !damage.empty())
            throw platform::BrokenAsset(damage);
}
