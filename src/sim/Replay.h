#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/HouseAds.h"
#include "sim/DriverLog.h"
#include "sim/Scenario.h"

// A run kept so that it can be played again exactly: the content it was played on, what it started
// from (scene, line, mission, train, seed, every stored setting) and what its driver did, frame by
// frame. Played again with the same content it gives the same run, byte for byte, with no driver.
//
// The file (version 1, little-endian): the 8 bytes "MDREPLAY", a u32 version, a u32 length and that
// many bytes of a JSON header (the content, the start and the widget paths), a u32 count of actions
// and the actions, each a varint of frames since the one before, a byte of phase × 8 + kind, then by
// kind a varint path number (click, horn), a path number and a float (lever), a byte and a float
// (stick axis) or four floats (mouse); last, a u64 FNV-1a hash of everything before it.
struct Replay {
    static constexpr uint32_t kVersion = 1;
    // Ten minutes of driving take a few kilobytes; nothing honest comes near these.
    static constexpr size_t kMaxFileBytes = 16u << 20;
    static constexpr size_t kMaxHeaderBytes = 8u << 20;
    static constexpr size_t kMaxActions = 2'000'000;
    static constexpr size_t kMaxPaths = 4096;
    static constexpr size_t kMaxPathLength = 512;
    // A day of simulated play at the fixed step.
    static constexpr uint64_t kMaxFrames = 24ull * 3600 * 50;
    static constexpr float kMaxValue = 1e6f;

    // What a replay was played on, each part a hash of its own, so a refusal can say which differs.
    struct Content {
        std::string lines;      // lines.json and the rail files
        std::string missions;   // every line's mission table
        std::string catalogue;  // the trains, their prices and base values
        std::string assets;     // the reward wheel and the advertisement settings
        bool operator==(const Content&) const = default;
    };

    Content content;
    std::string scene = "Game";
    int line = 1;
    int mission = 1;
    int train = 0;
    uint32_t seed = 0;
    platform::HouseAds::Viewer ads = platform::HouseAds::Viewer::Skip;
    // Whether the bot drove: its deeds happen inside frames, where a replay's stand-in repeats them.
    bool bot = false;
    // Every entry of the settings store as the run began.
    std::vector<Scenario::Pref> prefs;
    // Frames the run lasted, and script steps that did nothing (told again in the summary).
    uint64_t frames = 0;
    int failed_steps = 0;
    std::vector<DriverLog::Action> actions;

    // The scenario that opens the run the way this one opened, with no driver of its own.
    Scenario Start() const;

    std::string Encode() const;
    // Throws ReplayError naming what is wrong; nothing of a refused file is used.
    static Replay Decode(std::string_view bytes);

    // FNV-1a of `bytes`, going on from `hash` (the start value by default): the file's check sum and
    // the content's hashes.
    static constexpr uint64_t kHashStart = 14695981039346656037ull;
    static uint64_t Hash(std::string_view bytes, uint64_t hash = kHashStart);

    // `body` (a whole file but its check sum) with the check sum after it.
    static std::string Sealed(std::string body);

    // "" when the two match; otherwise what differs ("the lines differ"), for the refusal.
    static std::string Differences(const Content& recorded, const Content& here);
};

class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
