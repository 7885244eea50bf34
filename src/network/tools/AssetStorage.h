#pragma once
#include <string>
#include <vector>

// An asset record of line notes kept beside the scenes; nothing reads or writes it.
struct AssetStorage {
    std::vector<bool> inversed;
    std::vector<std::string> station_names;
};
