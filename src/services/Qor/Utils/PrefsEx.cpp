/*
 * Wraps the settings store so that a read also creates a missing entry and a write is saved
 * immediately. The getters call their own setter first when the key is absent, then read back.
 * Booleans travel as integers and date-times as strings, so both end in the int and string setters
 * and share their flush.
 */
#include "services/Qor/Utils/PrefsEx.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace Qor::Utils {

using platform::Prefs;

int PrefsEx::GetInt(const std::string& name, int def) {
    if (!Prefs::HasKey(name)) SetInt(name, def);
    return Prefs::GetInt(name, def);
}

void PrefsEx::SetInt(const std::string& name, int value) {
    Prefs::SetInt(name, value);
    Prefs::Save();
}

float PrefsEx::GetFloat(const std::string& name, float def) {
    if (!Prefs::HasKey(name)) SetFloat(name, def);
    return Prefs::GetFloat(name, def);
}

void PrefsEx::SetFloat(const std::string& name, float value) {
    Prefs::SetFloat(name, value);
    Prefs::Save();
}

std::string PrefsEx::GetString(const std::string& name, const std::string& def) {
    if (!Prefs::HasKey(name)) SetString(name, def);
    return Prefs::GetString(name, def);
}

void PrefsEx::SetString(const std::string& name, const std::string& value) {
    Prefs::SetString(name, value);
    Prefs::Save();
}

bool PrefsEx::GetBool(const std::string& name, bool def) {
    if (!Prefs::HasKey(name)) SetBool(name, def);
    // A stored 2 reads as false, even when def is true.
    return Prefs::GetInt(name, def ? 1 : 0) == 1;
}

void PrefsEx::SetBool(const std::string& name, bool value) {
    SetInt(name, value ? 1 : 0);
}

WallClock::TimePoint PrefsEx::GetDateTime(const std::string& name, WallClock::TimePoint def) {
    const std::string def_text = WallClock::Format(def);
    // On a missing entry this returns def_text itself, so the first read already yields the
    // whole-second value that later reads will give.
    const std::string stored = GetString(name, def_text);
    if (auto parsed = WallClock::Parse(stored)) return *parsed;
    platform::Log::Warning("PrefsEx: the date-time \"" + stored + "\" stored under \"" + name +
                           "\" is not in the form " + std::string(WallClock::kTextForm) +
                           "; replaced with the default " + def_text);
    // Overwriting the bad text keeps the warning from repeating on every read.
    SetString(name, def_text);
    // Floored to match the text just stored: a default of 12:00:05.7 returns 12:00:05, now and on
    // the next read.
    return std::chrono::floor<std::chrono::seconds>(def);
}

void PrefsEx::SetDateTime(const std::string& name, WallClock::TimePoint value) {
    SetString(name, WallClock::Format(value));
}

}  // namespace Qor::Utils
