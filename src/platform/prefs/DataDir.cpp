#include "platform/prefs/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace platform {
namespace {
constexpr const char* kAppFolder = "metro-driver";

std::filesystem::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Services and some sandboxes run without HOME; the account database still knows it.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) {
        return entry->pw_dir;
    }
    return {};
}
}  // namespace

std::filesystem::path DataDir::Resolve(const std::string& override_dir) {
    if (!override_dir.empty()) return override_dir;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / kAppFolder;
    }
    std::filesystem::path home = HomeDir();
    if (home.empty()) {
        Log::Warning("DataDir: no home folder known; keeping data in ./metro-driver");
        return kAppFolder;
    }
    return home / ".local" / "share" / kAppFolder;
}

std::filesystem::path DataDir::PrefsFile(const std::filesystem::path& dir) {
    return dir / "prefs.sqlite";
}

}  // namespace platform
