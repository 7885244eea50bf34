#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "network/SegmentTemplate.h"

// The editor command behind the rail assets: walks the way-point probe over segment templates and
// stores each template's record as assets/rails/<set>/<template>.json.
//
// A template offers its probe start markers as children "DirectWpStart" and "ReversWpStart" (one unit
// above the track bed, facing the way that track is travelled) and its track colliders in the frame of
// its root. Without "ReversWpStart" both tracks get the direct walk.
class RailBaker {
public:
    struct Baked {
        std::string set;
        std::string template_name;
        size_t direct_points = 0;
        size_t revers_points = 0;
    };

    // The records written are the templates' own, so the templates carry the new points afterwards.
    // A template without "DirectWpStart", a walk that finds no rail and a file that cannot be written
    // throw std::runtime_error naming the template; the templates before it are stored.
    static std::vector<Baked> Bake(const std::string& set, const std::vector<SegmentTemplateRef>& templates,
                                   const std::filesystem::path& assets_root);
    // Every template of every set of the SegmentLibrary, walked from fresh records, so nothing the
    // committed files hold can leak into the result.
    static std::vector<Baked> BakeLibrary(const std::filesystem::path& assets_root);
};
