#pragma once
#include <memory>

struct SubwayData;

// The stored lines of the assets folder in use, read once per folder and shared by every scene that
// needs them.
class LineAssets {
public:
    LineAssets() = delete;

    static std::shared_ptr<SubwayData> Stored();
};
