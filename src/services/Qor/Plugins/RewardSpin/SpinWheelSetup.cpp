/*
 * Reads the wheel's JSON record and draws segments from it. Load hands the file's text to Parse,
 * which has Read fill a fresh record; whatever is thrown on the way is logged there, and the
 * half-filled record is replaced by an empty one. The range checks made while reading support
 * later arithmetic: GetTotalChanceSum adds in plain int because Read has already refused sums that
 * do not fit.
 */
#include "services/Qor/Plugins/RewardSpin/SpinWheelSetup.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "network/SubwayDataParser.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Qor::Plugins::RewardSpin {

namespace {

using nlohmann::json;

// Throws std::runtime_error naming the field; Parse turns it into the one error line.
class Reader {
public:
    explicit Reader(const json& object) : object_(object) {}

    int NonNegativeInt(const std::string& field) const {
        const json& value = Field(field);
        // The type test comes first, so get is not tried on text or a list. Reading as long long
        // lets 2147483648 be refused rather than wrapped by the conversion to int; 3.0 is refused
        // as well, being stored as a float.
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > INT32_MAX)
            throw std::runtime_error("field \"" + field + "\" must be a whole number from 0 up");
        return value.get<int>();
    }

    int Prize(const std::string& field) const {
        const int prize = NonNegativeInt(field);
        // The limit itself is allowed: 1000000 passes and 1000001 is refused.
        if (prize > SpinWheelSetup::kMaxPrize)
            throw std::runtime_error("field \"" + field + "\" must be at most " +
                                     std::to_string(SpinWheelSetup::kMaxPrize) + " coins");
        return prize;
    }

    bool Bool(const std::string& field) const {
        const json& value = Field(field);
        // Nothing is converted: 1 or "true" in quotes is an error.
        if (!value.is_boolean()) throw std::runtime_error("field \"" + field + "\" must be true or false");
        return value.get<bool>();
    }

    // Returns a reference into the parsed document. A field that is present but null is found here
    // and then fails the caller's type check.
    const json& Field(const std::string& field) const {
        auto it = object_.find(field);
        if (it == object_.end()) throw std::runtime_error("field \"" + field + "\" is missing");
        return *it;
    }

private:
    // Not a copy, so the JSON value must outlive the Reader.
    const json& object_;
};

RewardItem ReadItem(const json& value, size_t index) {
    const std::string name = "rewardsList[" + std::to_string(index) + "]";
    if (!value.is_object()) throw std::runtime_error("field \"" + name + "\" must be an object");
    try {
        const Reader reader(value);
        // Braces evaluate left to right, so a bad count is reported before a bad chance; the order
        // also has to match RewardItem's fields.
        return {reader.Prize("count"), reader.NonNegativeInt("chance")};
    } catch (const std::runtime_error& e) {
        // Adds the segment's position, giving for example: rewardsList[2]: field "chance" is
        // missing.
        throw std::runtime_error(name + ": " + e.what());
    }
}

void Read(const json& root, SpinWheelSetup& setup) {
    if (!root.is_object()) throw std::runtime_error("the text must be a JSON object");
    const Reader reader(root);
    const json& list = reader.Field("rewardsList");
    if (!list.is_array() || list.empty())
        throw std::runtime_error("field \"rewardsList\" must be a list of at least one segment");
    // Summed in 64 bits because each chance may fit an int while the total does not: two of
    // 2000000000 make 4000000000, which the check after the loop refuses.
    long long chances = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        setup.rewardsList.push_back(ReadItem(list[i], i));
        chances += setup.rewardsList.back().chance;
    }
    if (chances > INT32_MAX)
        throw std::runtime_error("the chances of \"rewardsList\" add up past 2147483647");
    setup.useChances = reader.Bool("useChances");
    setup.speed = reader.NonNegativeInt("speed");
    setup.spinDurationMin = reader.NonNegativeInt("spinDurationMin");
    setup.spinDurationMax = reader.NonNegativeInt("spinDurationMax");
    if (setup.spinDurationMax < setup.spinDurationMin)
        throw std::runtime_error("field \"spinDurationMax\" must not be below \"spinDurationMin\"");
}

}  // namespace

int SpinWheelSetup::GetRandItem() const {
    // Chances are ignored here, so a segment with chance 0 can be drawn too.
    if (!useChances) return platform::Random::Range(0, static_cast<int>(rewardsList.size()));
    const int r = platform::Random::Range(0, GetTotalChanceSum());
    int s = 0;
    for (size_t i = 0; i < rewardsList.size(); ++i) {
        const int chance = rewardsList[i].chance;
        // Each segment owns the range from s up to, but not including, s + chance. Chances 2, 0, 3
        // give r from 0 to 4: 0 and 1 pick segment 0, 2 to 4 pick segment 2, and segment 1 has an
        // empty range.
        if (s <= r && r < s + chance) return static_cast<int>(i);
        s += chance;
    }
    // An empty list also ends up here; GetReward then answers 0 coins for that index.
    return 0;
}

int SpinWheelSetup::GetTotalChanceSum() const {
    return std::accumulate(rewardsList.begin(), rewardsList.end(), 0,
                           [](int sum, const RewardItem& item) { return sum + item.chance; });
}

int SpinWheelSetup::GetReward(int id) const {
    // Must precede the clamp: with no segments last would be -1, and std::clamp is undefined when
    // its upper bound is below the lower one.
    if (rewardsList.empty()) return 0;
    const int last = static_cast<int>(rewardsList.size()) - 1;
    // With seven segments, id 9 reads segment 6 and id -1 reads segment 0.
    return rewardsList[static_cast<size_t>(std::clamp(id, 0, last))].count;
}

std::shared_ptr<SpinWheelSetup> SpinWheelSetup::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        platform::Log::Error(file.string() + ": cannot be read; the reward wheel has no segments");
        // An empty record instead of null, so callers can dereference the result without a check.
        return std::make_shared<SpinWheelSetup>();
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which json::parse rejects, so it takes Parse's error
    // path.
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

std::shared_ptr<SpinWheelSetup> SpinWheelSetup::Parse(std::string_view json_text, const std::string& source) {
    auto setup = std::make_shared<SpinWheelSetup>();
    try {
        Read(json::parse(json_text), *setup);
    } catch (const std::exception& e) {
        platform::Log::Error(source + ": " + e.what() + "; the reward wheel has no segments");
        // A new record, because Read may have added segments before it failed: a bad "speed" is
        // noticed only after the whole list is stored.
        return std::make_shared<SpinWheelSetup>();
    }
    return setup;
}

std::filesystem::path SpinWheelSetup::DefaultFile() {
    return SubwayDataParser::DefaultAssetsRoot() / "spin_wheel.json";
}

}  // namespace Qor::Plugins::RewardSpin
