#pragma once
#include <memory>
#include <string>
#include <vector>

struct SubwayData;

// The stored lines of the assets folder in use, read once per folder and shared by every scene that
// needs them.
class LineAssets {
public:
    LineAssets() = delete;

    static std::shared_ptr<SubwayData> Stored();
    // Throws platform::BrokenAsset naming the first damaged file among the stored lines and the rail
    // records of the segment sets named in `sets`.
    static void RequireWhole(const std::vector<std::string>& sets);
};
