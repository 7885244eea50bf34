#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "network/NodeType.h"
#include "network/SubwayDataParser.h"
#include "platform/math/Math.h"

// The stored description of every line, from which SubwayGenerator builds a line in the scene.
// Stored as assets/lines.json.
struct SubwayData {
    // One placed segment of a line.
    struct SubwayNodeGenerationData {
        // Which template array of the line's set the segment comes from.
        NodeType type = NodeType::Station;
        // Zero-based index into that array (0 for Finish); only meaningful within the line's set.
        int id = 0;
        bool inversed = false;
        // World placement of the segment root; rotation in Euler degrees.
        platform::Vector3 position{0.0f};
        platform::Vector3 rotation{0.0f};

        bool operator==(const SubwayNodeGenerationData&) const = default;
    };

    struct LineInfo {
        // The line's key; also selects the template set ("1", "2" or "3").
        std::string Name;
        // One name per Station entry of Nodes, in the same order.
        std::vector<std::string> stations;
        // Every segment in line order, both end segments included.
        std::vector<SubwayNodeGenerationData> Nodes;

        int StationsCount() const { return static_cast<int>(stations.size()); }

        bool operator==(const LineInfo&) const = default;
    };

    // Entry k - 1 is line number k.
    std::vector<LineInfo> Lines;

    // Despite the name it tests line names (exact, case-sensitive).
    bool ContainStation(const std::string& name) const;

    // The first line with that Name. An absent name throws std::out_of_range and creates nothing:
    // loading a line that is not stored must stop that load. Assigning through the result replaces
    // the entry; nothing in the game does.
    LineInfo& operator[](const std::string& name);
    const LineInfo& operator[](const std::string& name) const;

    // Never null: a missing or malformed file logs one error line and yields a record without lines.
    static std::shared_ptr<SubwayData> Load(
        const std::filesystem::path& assets_root = SubwayDataParser::DefaultAssetsRoot());
    // False (after an error line) when the file cannot be written.
    bool Save(const std::filesystem::path& assets_root = SubwayDataParser::DefaultAssetsRoot()) const;

    bool operator==(const SubwayData&) const = default;
};
