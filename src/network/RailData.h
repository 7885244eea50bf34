#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "network/SubwayDataParser.h"
#include "platform/math/Math.h"

// The way-points of one segment template, shared by every segment cloned from it. Points are in the
// local frame of the segment's root. Nothing at run time changes a record; the way-point tool rewrites
// it through Write.
//
// Stored as assets/rails/<set>/<template>.json.
struct RailData {
    // The track travelled in the direct direction, in travel order.
    std::vector<platform::Vector3> DirectWayPoints;
    // The other track, in the order it is travelled in the reverse direction.
    std::vector<platform::Vector3> ReversWayPoints;
    // Stored for the record's shape; nothing reads it.
    float way_length = 0.0f;
    // Free text of the template; "some_train_enable" in it sends a background train along the segment.
    std::string log;

    void Write(const std::vector<platform::Vector3>& Dir, const std::vector<platform::Vector3>& Rev);

    // Never null: a missing or malformed file yields an empty record after one error line, or with its
    // reason in `damage` when the caller takes it.
    static std::shared_ptr<RailData> Load(
        const std::string& set, const std::string& template_name,
        const std::filesystem::path& assets_root = SubwayDataParser::DefaultAssetsRoot(),
        std::string* damage = nullptr);
    // False (after an error line) when the file cannot be written.
    bool Save(const std::string& set, const std::string& template_name,
              const std::filesystem::path& assets_root = SubwayDataParser::DefaultAssetsRoot()) const;

    bool operator==(const RailData&) const = default;
};
