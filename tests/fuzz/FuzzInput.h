#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

// What every fuzz target shares: the input as text, a quiet log (a hostile input is expected to be
// reported, and millions of error lines would only slow the search), and a scratch file for readers
// that take a path.
namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void QuietLog() {
    static const bool quiet = (platform::Log::SetSink([](platform::LogLevel, std::string_view) {}), true);
    (void)quiet;
}

// The input written to a file of this process's own, replaced on every call.
inline std::filesystem::path AsFile(const uint8_t* data, size_t size, const char* name) {
    static const std::filesystem::path folder = [] {
        std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("metro-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    const std::filesystem::path file = folder / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fuzz
