/*
 * Turns JSON text into an AdsConfig that starts out with its defaults. Load reads the file and
 * hands the text to Parse, which checks the root and the "ads" object and then takes the fields
 * one by one through FieldReader. An unreadable file, bad syntax or a missing object gives the
 * defaults as a whole, while a bad field loses only its own value and the rest are still read.
 * Each of these failures is logged.
 */
#include "platform/ads/AdsConfig.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {
namespace {
using nlohmann::json;
using Position = AdsSdk::BannerPosition;

// Serves both the lookup and the list of names in the error message, so an entry added here is
// accepted and listed at once.
constexpr std::pair<std::string_view, Position> kBannerPositions[] = {
    {"top_left", Position::TopLeft},         {"top_center", Position::TopCenter},
    {"top_right", Position::TopRight},       {"center_left", Position::CenterLeft},
    {"centered", Position::Centered},        {"center_right", Position::CenterRight},
    {"bottom_left", Position::BottomLeft},   {"bottom_center", Position::BottomCenter},
    {"bottom_right", Position::BottomRight},
};

std::optional<Position> BannerPositionNamed(std::string_view name) {
    for (const auto& [n, position] : kBannerPositions)
        if (n == name) return position;
    return std::nullopt;
}

std::string BannerPositionNames() {
    std::string names;
    for (const auto& [n, position] : kBannerPositions) names += (names.empty() ? "" : ", ") + std::string(n);
    return names;
}

// Takes each field from the "ads" object or reports it; values are never echoed, since one of them
// is the key.
class FieldReader {
public:
    FieldReader(const json& ads, const std::string& source) : ads_(ads), source_(source) {}

    // Gives a pointer into the JSON, valid as long as the JSON is, or null once the error is
    // logged. A missing field never reaches accept, but one of the wrong type does, so accept has
    // to test the type itself.
    const json* Get(const std::string& field, const std::string& requirement,
                    const std::function<bool(const json&)>& accept) const {
        auto it = ads_.find(field);
        if (it != ads_.end() && accept(*it)) return &*it;
        Log::Error(source_ + ": field \"ads." + field + "\" " +
                   (it == ads_.end() ? "is missing" : "must be " + requirement) + "; using the default");
        return nullptr;
    }

    void String(const std::string& field, std::string& out, const std::string& requirement,
                const std::function<bool(const std::string&)>& accept) const {
        // The type test comes first because get throws on a value that is not a string. On refusal
        // out is not touched, and so keeps the default it came with.
        auto is_accepted = [&](const json& v) { return v.is_string() && accept(v.get<std::string>()); };
        if (const json* value = Get(field, requirement, is_accepted)) out = value->get<std::string>();
    }

private:
    // Both members are references: the JSON and the source name must outlive the reader, as they
    // do in Parse, where it is a local.
    const json& ads_;
    const std::string& source_;
};

}  // namespace

bool AdsConfig::IsWellFormedSdkKey(std::string_view key) {
    // The ranges are compared directly, so the answer does not depend on the locale as it could
    // with isalnum.
    return key.size() == kSdkKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

AdsConfig AdsConfig::Load(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as stored, so the byte position Parse reports for a syntax error
    // matches the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(file.string() + ": cannot be read; the ads settings use their defaults");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

AdsConfig AdsConfig::Parse(std::string_view json_text, const std::string& source) {
    AdsConfig config;
    json root;
    try {
        root = json::parse(json_text);
    } catch (const json::parse_error& e) {
        // The parser's own message quotes the text it stopped at, which may be the key.
        Log::Error(source + ": not valid JSON (at byte " + std::to_string(e.byte) +
                   "); the ads settings use their defaults");
        return config;
    } catch (const json::out_of_range&) {
        Log::Error(source + ": holds a number too large to read; the ads settings use their defaults");
        return config;
    }
    auto ads = root.is_object() ? root.find("ads") : root.end();
    // The order of the tests matters: for a root such as [1] the iterator is the end one, and the
    // first test stops before it is dereferenced.
    if (!root.is_object() || ads == root.end() || !ads->is_object()) {
        Log::Error(source + ": field \"ads\" must be an object; the ads settings use their defaults");
        return config;
    }

    const FieldReader read(*ads, source);
    // An empty key is accepted without an error; the form is checked only when there is something
    // in it.
    read.String("sdk_key", config.sdk_key, "empty or 86 letters, digits, '-' or '_'",
                [](const std::string& key) { return key.empty() || IsWellFormedSdkKey(key); });
    const auto non_empty = [](const std::string& id) { return !id.empty(); };
    read.String("interstitial_id", config.interstitial_id, "a non-empty string", non_empty);
    read.String("rewarded_id", config.rewarded_id, "a non-empty string", non_empty);
    read.String("banner_id", config.banner_id, "a non-empty string", non_empty);

    std::string position_name;
    read.String("banner_position", position_name, "one of " + BannerPositionNames(),
                [](const std::string& name) { return BannerPositionNamed(name).has_value(); });
    // A refused field leaves position_name as it was, and a lookup that finds nothing leaves the
    // default position in place.
    if (auto position = BannerPositionNamed(position_name)) config.banner_position = *position;

    // Accepts 0, 30 or 2.5 and refuses -1 and a quoted "30", since is_number does not convert
    // strings.
    auto is_pacing = [](const json& v) { return v.is_number() && v.get<double>() >= 0.0; };
    if (const json* pacing =
            read.Get("interstitial_pacing_seconds", "a number of seconds, 0 or more", is_pacing))
        config.interstitial_pacing_seconds = pacing->get<float>();
    return config;
}

}  // namespace platform
