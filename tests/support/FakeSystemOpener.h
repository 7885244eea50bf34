#pragma once
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/ScratchDir.h"

// A stand-in `xdg-open` first on PATH while alive: each start of it writes its argument as one line
// of a file, so a test sees what reached the system opener, and no browser is ever started.
class FakeSystemOpener {
public:
    FakeSystemOpener() {
        const std::filesystem::path script = scratch_.Path() / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << Log().string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        previous_path_ = path ? path : "";
        setenv("PATH", (scratch_.Path().string() + ":" + previous_path_).c_str(), 1);
    }
    ~FakeSystemOpener() { setenv("PATH", previous_path_.c_str(), 1); }
    FakeSystemOpener(const FakeSystemOpener&) = delete;
    FakeSystemOpener& operator=(const FakeSystemOpener&) = delete;

    // The links the system opener was started with, once `count` of them are in or two seconds
    // have passed (the opener runs as a process of its own).
    std::vector<std::string> Started(size_t count) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        std::vector<std::string> links = Read();
        while (links.size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            links = Read();
        }
        return links;
    }

private:
    std::filesystem::path Log() const { return scratch_.Path() / "started.txt"; }
    std::vector<std::string> Read() const {
        std::vector<std::string> links;
        std::ifstream in(Log());
        for (std::string line; std::getline(in, line);) links.push_back(line);
        return links;
    }

    platform::prefs_test::ScratchDir scratch_;
    std::string previous_path_;
};
