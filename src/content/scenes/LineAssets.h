#pragma once
#include <memory>

struct SubwayData;

// The stored lines, read once and shared by every scene that needs them.
class LineAssets {
public:
    LineAssets() = delete;

    static std::shared_ptr<SubwayData> Stored();
};
