#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {
class World;
}

// The start the game's window apps share (the desktop's and the browser's): the settings store,
// the game's services, scenes and fixed data, the first scene with a person in front of it, and the
// sound volume.
class GameStart {
public:
    // The SQLite settings store at `file` (PrefsFolder). One that cannot be opened, or whose folder
    // another copy of the game holds, has already said why in the log; play goes on with settings in
    // memory, and the screen says that progress will not be kept.
    // `on_commit` runs after each committed write (the browser writes the file through to its storage).
    static void InstallStore(const std::filesystem::path& file, std::function<void()> on_commit = {});
    // Settings in memory only, with the reason the screen gives for not keeping progress.
    static void InstallUnsavedStore(const std::string& reason);
    // Seeds the random numbers when asked, applies the services' settings and registers the scenes.
    static void Prepare(std::optional<uint32_t> seed);
    // Loads the first scene; false when no scene of that name is registered. A person sits in front
    // of the screen unless a bot plays: advertisements then run their time unless closed.
    static bool OpenFirstScene(platform::World& world, const std::string& name, bool person_watching);
    // A volume given now is kept for later starts; the kept one is applied either way.
    static void ApplyVolume(std::optional<double> volume);
};
