#pragma once
#include <string>

#include "services/Qor/Utils/WallClock.h"

namespace Qor::Utils {

// Typed access to the persistent settings for the reward features. Entries are stored under the bare
// name (no prefix or suffix), so other code reading platform::Prefs directly sees the same keys.
//
// Every read of a missing entry first writes its default, so the settings always show what the game
// believes; every write is flushed at once. Callers therefore write on user actions and reward events,
// never per frame.
class PrefsEx {
public:
    PrefsEx() = delete;

    static int GetInt(const std::string& name, int def);
    static void SetInt(const std::string& name, int value);
    static float GetFloat(const std::string& name, float def);
    static void SetFloat(const std::string& name, float value);
    static std::string GetString(const std::string& name, const std::string& def);
    static void SetString(const std::string& name, const std::string& value);

    // Stored as the integer 1 or 0; only an exact 1 reads as true.
    static bool GetBool(const std::string& name, bool def);
    static void SetBool(const std::string& name, bool value);

    // Local wall-clock date-times (see WallClock), stored as text in WallClock::kTextForm, so whole
    // seconds survive and the sub-second part is dropped. A stored text that does not read back (a
    // hand-edited file, a form written by an older build) gives the default, which replaces it, with a
    // warning naming the entry.
    static WallClock::TimePoint GetDateTime(const std::string& name, WallClock::TimePoint def);
    static void SetDateTime(const std::string& name, WallClock::TimePoint value);
};

}  // namespace Qor::Utils
