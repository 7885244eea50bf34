#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

struct RailData;
struct SubwayData;

// The JSON form of the network's asset records: assets/lines.json holds the SubwayData,
// assets/rails/<set>/<template>.json one RailData each. Field names are the records' own; vectors are
// [x, y, z]; NodeType is its number.
//
// Reading never throws and never returns null: a missing file, bad JSON or a field of the wrong shape
// logs one error line naming the file and the field (or hands that text to a caller that asks for it),
// and the caller gets an empty record, so a broken asset shows up as an empty line or segment instead
// of taking the program down. Writing replaces the
// file in one step and logs an error (returning false) when it cannot.
class SubwayDataParser : public platform::Component {
public:
    // A bundle of rail records, for moving them between asset folders in one file.
    std::vector<std::shared_ptr<RailData>> data;
    // The bundle's file name under the assets root, without ".json".
    std::string file = "data_json";

    bool Save(const std::filesystem::path& assets_root = DefaultAssetsRoot()) const;
    // Replaces `data`; a missing or malformed bundle leaves it empty.
    void Load(const std::filesystem::path& assets_root = DefaultAssetsRoot());

    // The assets folder the current world reads: the repository's, fixed at build time, unless
    // UseAssetsRoot chose another for it.
    static std::filesystem::path DefaultAssetsRoot();
    // Points the current world's later reads at `root` (empty: back to the repository's folder), so
    // a run can take its lines, rails and config from a folder of generated ones without a rebuild.
    static void UseAssetsRoot(const std::filesystem::path& root);
    static std::filesystem::path LinesFile(const std::filesystem::path& assets_root);
    static std::filesystem::path RailFile(const std::string& set, const std::string& template_name,
                                          const std::filesystem::path& assets_root);

    // `damage`, when given, receives the reason ("PATH: not valid JSON (...)") of a read that failed,
    // instead of the log, and is left alone by one that did not.
    static std::shared_ptr<SubwayData> ReadLines(const std::filesystem::path& path,
                                                 std::string* damage = nullptr);
    static bool WriteLines(const SubwayData& lines, const std::filesystem::path& path);
    static std::shared_ptr<RailData> ReadRail(const std::filesystem::path& path,
                                              std::string* damage = nullptr);
    static bool WriteRail(const RailData& rail, const std::filesystem::path& path);
};
