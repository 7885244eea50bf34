#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace platform::prefs_test {

// A fresh folder per test, removed afterwards; CTest runs tests in parallel, so names must never clash.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "metro-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return dir; }

private:
    std::filesystem::path dir;
};

}  // namespace platform::prefs_test
