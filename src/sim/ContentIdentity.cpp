/*
 * Computes four separate hashes, for the lines and rails, the missions, the train catalogue and
 * the other asset files, so a difference shows which part changed. Files count by name and bytes.
 * Built-in data is written out as text rows first, which makes the field order and separators used
 * here part of the hash: altering them changes the result although the content is the same.
 */
#include "sim/ContentIdentity.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "network/SubwayDataParser.h"
#include "progress/Mission.h"
#include "progress/StaticData.h"
#include "progress/TrainInfo.h"

namespace {

// Texts hashed one after another, as 16 hex digits.
class Digest {
public:
    // Each text is hashed on top of the state left by those before it, so the order of the calls
    // counts.
    void Add(std::string_view bytes) {
        // The byte after each text keeps "ab" + "c" apart from "a" + "bc".
        hash_ = Replay::Hash("\xff", Replay::Hash(bytes, hash_));
    }
    std::string Hex() const {
        // Room for 16 digits and the terminating zero; a small value is padded, so 0x1a becomes
        // 000000000000001a.
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

private:
    uint64_t hash_ = Replay::kHashStart;
};

void AddFile(Digest& digest, const std::filesystem::path& root, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The name is taken relative to the root and with forward slashes, so neither the place of the
    // assets folder nor the platform's separator affects the hash.
    digest.Add(std::filesystem::relative(file, root).generic_string());
    digest.Add(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// Every regular file under `folder`, in name order, so the hash does not follow the directory's.
void AddFolder(Digest& digest, const std::filesystem::path& root, const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error code keeps a missing folder from throwing; it simply adds no files.
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) AddFile(digest, root, file);
}

std::string Lines(const std::filesystem::path& root) {
    Digest digest;
    AddFile(digest, root, SubwayDataParser::LinesFile(root));
    AddFolder(digest, root, root / "rails");
    return digest.Hex();
}

std::string Assets(const std::filesystem::path& root) {
    Digest digest;
    AddFile(digest, root, root / "spin_wheel.json");
    AddFile(digest, root, root / "config" / "app.json");
    return digest.Hex();
}

std::string Missions() {
    Digest digest;
    for (int line = 1; line <= StaticData::LineCount(); ++line) {
        // Has to be set before SetMissions, which fills the shared mission list for the current
        // line.
        StaticData::CurrentLine = line;
        StaticData::SetMissions();
        for (const Mission& m : StaticData::missions) {
            std::ostringstream row;
            // The line number leads the row, so the same mission moved to another line gives
            // another hash.
            row << line << '|' << m.station_start << '|' << m.station_finish << '|' << m.reward << '|'
                << m.just_reach << m.distance_before_station << m.max_speed_challenge << '|' << m.max_speed << '|'
                << m.time_limit_challenge << '|' << m.time_limit << '|' << m.can_ignore_stations << m.freeride
                << m.is_freight_train << m.night << m.rain;
            digest.Add(row.str());
        }
    }
    return digest.Hex();
}

std::string Catalogue() {
    Digest digest;
    for (const TrainInfo& train : StaticData::trains) {
        std::ostringstream row;
        row << train.trainName << '|' << train.price;
        // The type goes in as its number, so renumbering the enum changes the hash.
        for (const auto& [type, value] : train.base_val) row << '|' << static_cast<int>(type) << '=' << value;
        digest.Add(row.str());
    }
    return digest.Hex();
}

}  // namespace

Replay::Content ContentIdentity::Current() {
    const std::filesystem::path root = SubwayDataParser::DefaultAssetsRoot();
    // Clears what a game played earlier in this process may have changed. The second reset undoes
    // the line and missions that Missions leaves set.
    StaticData::Reset();
    // Braces fix the evaluation order from left to right, and the four values must stay in the
    // order of the fields of Replay::Content.
    Replay::Content content{Lines(root), Missions(), Catalogue(), Assets(root)};
    StaticData::Reset();
    return content;
}
