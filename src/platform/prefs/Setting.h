#pragma once
#include <string>
#include <type_traits>

#include "platform/prefs/Prefs.h"

namespace platform {

// One stored setting: its key in the store, its type and the value it reads as while unset. The class
// that owns a setting declares it once, beside its other members, with a comment saying what it means;
// every read and write goes through it, so no call site repeats the key or guesses the default.
//
//   static constexpr platform::Setting<int> kShown{"shortcutsShown", 0};   // 1 once shown
//
// Int, float and string settings are stored as the store's kinds of the same name (a string setting's
// default is a literal). A setting whose default is computed (a date, a link built from the bundle
// name) keeps its key here and passes the default at the read: Get(fallback).
template <class T>
struct Setting {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>,
                  "the store holds ints, floats and strings");
    using Default = std::conditional_t<std::is_same_v<T, std::string>, const char*, T>;

    const char* key;
    Default fallback;

    T Get() const { return Get(T(fallback)); }
    T Get(const T& def) const {
        if constexpr (std::is_same_v<T, int>)
            return Prefs::GetInt(key, def);
        else if constexpr (std::is_same_v<T, float>)
            return Prefs::GetFloat(key, def);
        else
            return Prefs::GetString(key, def);
    }
    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, int>)
            Prefs::SetInt(key, value);
        else if constexpr (std::is_same_v<T, float>)
            Prefs::SetFloat(key, value);
        else
            Prefs::SetString(key, value);
    }
    bool IsStored() const { return Prefs::HasKey(key); }
    void Delete() const { Prefs::DeleteKey(key); }
};

}  // namespace platform
