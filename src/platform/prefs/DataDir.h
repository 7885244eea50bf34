#pragma once
#include <filesystem>
#include <string>

namespace platform {

// Where the game keeps what it writes (settings), following the XDG base directory rules.
class DataDir {
public:
    DataDir() = delete;

    // override_dir is the --data-dir argument; empty means "not given".
    static std::filesystem::path Resolve(const std::string& override_dir);
    static std::filesystem::path PrefsFile(const std::filesystem::path& dir);
};

}  // namespace platform
