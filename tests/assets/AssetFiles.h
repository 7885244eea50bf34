#pragma once
// Reading committed and regenerated asset files for byte-for-byte comparison.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace asset_files {

// Empty for a file that cannot be read, which then differs from any real asset.
inline std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file below `dir`, relative to it.
inline std::set<std::string> FilesBelow(const std::filesystem::path& dir) {
    std::set<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
        if (entry.is_regular_file()) files.insert(std::filesystem::relative(entry.path(), dir).string());
    return files;
}

}  // namespace asset_files
