/*
 * Holds a train's base values and upgrade levels, and converts its levels and ownership to and
 * from one line of text such as "2,0,5,True". SaveInStr writes the levels in kUpgradeTypes order
 * with ownership last, and LoadFromStr relies on that same order. The helpers split, trim and
 * parse the fields, reporting bad text through an empty optional.
 */
#include "progress/TrainInfo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::string_view Trim(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative char values, which non-ASCII bytes
    // can be.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',')) {
        fields.push_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    // The rest after the last comma is a field too, so empty text gives one empty field. The views
    // point into the caller's text and must not outlive it.
    fields.push_back(text);
    return fields;
}

std::optional<int> ParseInt(std::string_view field) {
    field = Trim(field);
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Requiring the whole field to be used rejects "3x"; an empty field fails as well. A negative
    // number parses, so checking the range is left to the caller.
    if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view field) {
    field = Trim(field);
    const auto is = [field](std::string_view word) {
        // Only the field is lowercased, so the word compared with must already be lowercase.
        return std::ranges::equal(
            field, word, [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

}  // namespace

TrainInfo::TrainInfo() : TrainInfo(0.0f, 0.0f, 0.0f, "") {}

TrainInfo::TrainInfo(float speed, float brakes, float capa, std::string name)
    : base_val{{UpgradeType::Engine, speed}, {UpgradeType::Brakes, brakes}, {UpgradeType::Capacity, capa}},
      upgrade_level{{UpgradeType::Engine, 0}, {UpgradeType::Brakes, 0}, {UpgradeType::Capacity, 0}},
      trainName(std::move(name)) {}

std::string TrainInfo::SaveInStr() const {
    std::string text;
    for (UpgradeType type : kUpgradeTypes) {
        // The map is public; a type someone erased saves as level 0 rather than failing the whole save.
        const auto level = upgrade_level.find(type);
        text += std::to_string(level == upgrade_level.end() ? 0 : level->second) + ",";
    }
    return text + (bought ? "True" : "False");
}

bool TrainInfo::LoadFromStr(const std::string& str) {
    const std::vector<std::string_view> fields = SplitAtCommas(str);
    if (fields.size() != std::size(kUpgradeTypes) + 1) return false;

    std::map<UpgradeType, int> levels;
    for (std::size_t i = 0; i < std::size(kUpgradeTypes); ++i) {
        const std::optional<int> level = ParseInt(fields[i]);
        if (!level) return false;
        levels[kUpgradeTypes[i]] = *level;
    }
    const std::optional<bool> owned = ParseBool(fields.back());
    if (!owned) return false;

    // Members change only after every field has parsed, so a false return leaves the train as it
    // was.
    upgrade_level = std::move(levels);
    bought = *owned;
    return true;
}
