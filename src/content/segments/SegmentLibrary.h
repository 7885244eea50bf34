#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/segments/SegmentStyle.h"
#include "network/SegmentTemplate.h"
#include "network/SubwayDataParser.h"

class SubwayGenerator;

// One line family's templates, in the order the line generator and the stored lines index them.
// `tunnels[3]` is straight: the generator puts it at both ends of every line.
struct SegmentSet {
    std::string name;
    std::vector<SegmentTemplateRef> tunnels, stations, finish;
    // Why the first of its rail records that could not be read was refused; empty when all were read.
    std::string damage;
};

// The segment templates of lines "1" (open air), "2" (deep, vaulted), "3" (deep, modern), "4" (small
// deep-level tubes) and "5" (white-tiled elliptical vaults). Template
// names are stable and safe as file names: each one's way-points live in
// assets/rails/<set>/<template>.json. A template's meshes are made the first time it is cloned and
// shared by every later clone.
class SegmentLibrary {
public:
    struct Options {
        // Off, every template gets a fresh record without way-points, for the way-point tool to fill
        // and save; on, records are read from `assets_root` (a missing file logs an error and leaves
        // the record empty).
        bool load_rails = true;
        std::filesystem::path assets_root = SubwayDataParser::DefaultAssetsRoot();
    };

    // Built once per process and assets folder with that folder's rail records. Throws std::out_of_range for
    // a name that is not one of SetNames().
    static const SegmentSet& Set(const std::string& name);
    // A fresh set of its own templates, records and meshes.
    static SegmentSet Build(const std::string& name, const Options& options);
    static std::vector<std::string> SetNames();
    // How the set of that name looks and sounds; the first set's style for a name that is not a set.
    static const SegmentStyle& Style(const std::string& name);
    // Gives the generator every set: line "1" as its american*, "2" as england*, "3" as japan*, "4"
    // as london* and "5" as paris* templates.
    static void Install(SubwayGenerator& generator);
};
