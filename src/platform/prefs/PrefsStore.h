#pragma once
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs/PrefsBatch.h"

namespace platform {

// Typed key-value settings that outlive a run. Each entry remembers the kind it was written with: a read
// with another kind gets the caller's default, so an int setting never quietly turns into a float one.
// Keys are taken byte for byte (blanks, any UTF-8 text, the empty string).
class PrefsStore {
public:
    using Value = PrefsBatch::Value;
    struct Entry {
        std::string key;
        Value value;
    };

    virtual ~PrefsStore() = default;

    // Every entry with the kind it was written with, in key order.
    virtual std::vector<Entry> Entries() const = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int def) const = 0;
    virtual float GetFloat(const std::string& key, float def) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& def) const = 0;

    // A write replaces the entry whatever kind it had before.
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Every entry of the batch or none; false, with the reason in problem, when none went in.
    virtual bool Write(const PrefsBatch& batch, std::string& problem) = 0;

    // Writes may already be durable before this; it is the point where a store tidies up its storage.
    virtual void Save() = 0;
};

}  // namespace platform
