#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/prefs/PrefsStore.h"

namespace platform {

// Settings that live only as long as the object: tests, and the fallback when no file can be used.
class MemoryPrefs final : public PrefsStore {
public:
    std::vector<Entry> Entries() const override;
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int def) const override;
    float GetFloat(const std::string& key, float def) const override;
    std::string GetString(const std::string& key, const std::string& def) const override;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Write(const PrefsBatch& batch, std::string& problem) override;
    void Save() override;

private:
    template <typename T>
    T Read(const std::string& key, const T& def) const;

    std::map<std::string, Value, std::less<>> entries;
};

}  // namespace platform
