/*
 * Packs a recorded run into one self-checking byte string and unpacks it again. Encode numbers the
 * distinct widget paths, writes the magic, the version, a JSON header and the actions through
 * Writer, and Sealed puts a hash after them. Decode walks the same layout with Reader and throws
 * ReplayError at the first thing wrong, so a half-read Replay is not handed out. The action bytes
 * carry no field names, so Encode and Decode have to change together, with a new kVersion when the
 * layout changes.
 */
#include "sim/Replay.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kMagic = "MDREPLAY";

// Builds the file in memory, low byte first on any machine, since the shifts work on the value and
// not on how it lies in memory.
class Writer {
public:
    void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Seven bits to a byte, lowest group first, the top bit set while more follow: 300 becomes AC
    // 02, and 0 still takes one byte. Small frame gaps and path numbers thus cost a single byte.
    void Varint(uint64_t v) {
        while (v >= 0x80) {
            U8(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        U8(static_cast<uint8_t>(v));
    }
    // The bit pattern is stored, not a decimal text, so the value comes back exactly.
    void Float(float v) { U32(std::bit_cast<uint32_t>(v)); }
    void Bytes(std::string_view bytes) { out_.append(bytes); }
    std::string& out() { return out_; }

private:
    std::string out_;
};

// Walks bytes it does not own, so they have to outlive it and the views Bytes returns. Reads go
// through Need, which throws before the position can pass the end.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    uint8_t U8() {
        Need(1);
        // char may be signed; without the cast a byte from 0x80 up would spread its sign over the
        // higher bits when U32 or U64 shifts it in.
        return static_cast<uint8_t>(in_[at_++]);
    }
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(U8()) << (8 * i);
        return v;
    }
    uint64_t U64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(U8()) << (8 * i);
        return v;
    }
    uint64_t Varint() {
        uint64_t v = 0;
        // Undoes Writer::Varint: AC 02 gives 44 + (2 << 7) = 300. The shift runs from 0 to 63, so
        // at most ten bytes are taken, and a tenth that still asks for more ends in the error
        // below.
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t byte = U8();
            v |= static_cast<uint64_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80)) return v;
        }
        throw ReplayError("a number in the actions runs on past 64 bits");
    }
    float Float() {
        const float v = std::bit_cast<float>(U32());
        // NaN passes no range comparison, so it is refused by isfinite first; what goes on into an
        // action is a finite number within ±kMaxValue.
        if (!std::isfinite(v) || std::fabs(v) > Replay::kMaxValue)
            throw ReplayError("an action holds a value out of range");
        return v;
    }
    std::string_view Bytes(size_t n) {
        Need(n);
        const std::string_view bytes = in_.substr(at_, n);
        at_ += n;
        return bytes;
    }
    size_t at() const { return at_; }

private:
    void Need(size_t n) const {
        // at_ never passes the size, so this subtraction cannot wrap, whereas at_ + n could with a
        // huge n.
        if (in_.size() - at_ < n) throw ReplayError("the file ends too soon");
    }
    std::string_view in_;
    size_t at_ = 0;
};

// Encode and Decode both ask this to know whether a path number follows the kind byte. Adding a
// kind here changes the file's layout.
bool TakesPath(DriverLog::Kind kind) {
    return kind == DriverLog::Kind::Click || kind == DriverLog::Kind::Lever || kind == DriverLog::Kind::HornDown ||
           kind == DriverLog::Kind::HornUp;
}

// These texts go into the header and have to be ones HouseAds::ViewerNamed takes back in Decode.
const char* ViewerName(platform::HouseAds::Viewer viewer) {
    switch (viewer) {
        case platform::HouseAds::Viewer::Watch:
            return "watch";
        case platform::HouseAds::Viewer::Close:
            return "close";
        case platform::HouseAds::Viewer::Skip:
            break;
    }
    return "skip";
}

// A list of pairs keeps the order of the settings. The JSON type carries the setting's own type: a
// float of 1 is written as 1.0, so PrefsFrom does not take it for an int.
Json PrefsJson(const std::vector<Scenario::Pref>& prefs) {
    Json list = Json::array();
    for (const Scenario::Pref& pref : prefs)
        std::visit([&](const auto& value) { list.push_back(Json::array({pref.key, value})); }, pref.value);
    return list;
}

std::vector<Scenario::Pref> PrefsFrom(const Json& list) {
    if (!list.is_array()) throw ReplayError("the header's prefs are not a list");
    std::vector<Scenario::Pref> prefs;
    for (const Json& entry : list) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string())
            throw ReplayError("a stored setting of the header is not [key, value]");
        const Json& value = entry[1];
        Scenario::Pref pref{entry[0].get<std::string>(), 0};
        // The library holds a number without a minus sign as unsigned, so that case is compared as
        // uint64_t; 18446744073709551615 read as int64_t would turn into -1 and pass. A whole
        // number outside int fits no branch below and is refused, not rounded to a float.
        const bool whole = value.is_number_unsigned() ? value.get<uint64_t>() <= INT32_MAX
                           : value.is_number_integer()
                               ? value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX
                               : false;
        if (whole)
            pref.value = value.get<int>();
        else if (value.is_number_float())
            pref.value = value.get<float>();
        else if (value.is_string())
            pref.value = value.get<std::string>();
        else
            throw ReplayError("the stored setting " + pref.key.substr(0, 64) + " is neither a number nor a text");
        prefs.push_back(std::move(pref));
    }
    return prefs;
}

template <class T>
T Field(const Json& header, const char* name, T low, T high) {
    const auto found = header.find(name);
    if (found == header.end() || !found->is_number_integer())
        throw ReplayError(std::string("the header has no whole number \"") + name + "\"");
    // Compared as int64_t before narrowing to T. A number past the int64_t range comes out
    // negative and falls below `low`, which is 0 or 1 in the calls here; `high` itself has to fit
    // int64_t.
    const auto value = found->get<int64_t>();
    if (value < static_cast<int64_t>(low) || value > static_cast<int64_t>(high))
        throw ReplayError(std::string("the header's \"") + name + "\" is out of range");
    return static_cast<T>(value);
}

std::string Text(const Json& header, const char* name) {
    const auto found = header.find(name);
    if (found == header.end() || !found->is_string())
        throw ReplayError(std::string("the header has no text \"") + name + "\"");
    return found->get<std::string>();
}

}  // namespace

Scenario Replay::Start() const {
    Scenario start;
    start.scene = scene;
    start.line = line;
    start.mission = mission;
    start.train = train;
    start.seed = seed;
    start.prefs = prefs;
    start.ads = ads;
    start.driver = Scenario::Driver::None;
    // The replay ends itself at its last frame; this only has to lie beyond it.
    start.stop_after = static_cast<double>(frames + 1) * 0.02 + 1.0;
    return start;
}

std::string Replay::Encode() const {
    // Each path is stored once, numbered by first use: A, B, A gives the list A, B and the numbers
    // 0, 1, 0. try_emplace is given the list's size before the push, so a number is also the
    // path's index in the list.
    std::vector<std::string> paths;
    std::map<std::string, uint64_t> numbers;
    for (const DriverLog::Action& action : actions)
        if (TakesPath(action.kind) && numbers.try_emplace(action.path, paths.size()).second)
            paths.push_back(action.path);

    const Json header = {
        {"content",
         {{"lines", content.lines}, {"missions", content.missions}, {"catalogue", content.catalogue},
          {"assets", content.assets}}},
        {"scene", scene},
        {"line", line},
        {"mission", mission},
        {"train", train},
        {"seed", seed},
        {"ads", ViewerName(ads)},
        {"bot", bot},
        {"frames", frames},
        {"failed_steps", failed_steps},
        {"prefs", PrefsJson(prefs)},
        {"paths", paths}};
    // dump throws the library's own exception, not ReplayError, when a path or setting is not
    // valid UTF-8.
    const std::string text = header.dump();

    Writer w;
    w.Bytes(kMagic);
    w.U32(kVersion);
    w.U32(static_cast<uint32_t>(text.size()));
    w.Bytes(text);
    w.U32(static_cast<uint32_t>(actions.size()));
    uint64_t frame = 0;
    for (const DriverLog::Action& action : actions) {
        // Frames 100, 100, 130 are written as 100, 0, 30. The actions have to be in frame order: a
        // step back would wrap the unsigned difference, and Decode would refuse the file.
        w.Varint(action.frame - frame);
        frame = action.frame;
        // Phase 1 with kind 3 gives 11, which Decode splits into 11 / 8 = 1 and 11 % 8 = 3. This
        // holds only while the kinds number at most eight.
        w.U8(static_cast<uint8_t>(static_cast<int>(action.phase) * 8 + static_cast<int>(action.kind)));
        if (TakesPath(action.kind)) w.Varint(numbers.at(action.path));
        switch (action.kind) {
            case DriverLog::Kind::Lever:
                w.Float(action.values[0]);
                break;
            case DriverLog::Kind::Axis:
                // The axis number travels in the action as a float, but goes into the file as one
                // byte.
                w.U8(static_cast<uint8_t>(action.values[0]));
                w.Float(action.values[1]);
                break;
            case DriverLog::Kind::Mouse:
                for (float v : action.values) w.Float(v);
                break;
            default:
                break;
        }
    }
    return Sealed(std::move(w.out()));
}

// The product wraps modulo 2^64, as FNV-1a wants, and the cast keeps high bytes from being
// sign-extended. Passing one call's result as the next one's `hash` gives the hash of the two
// texts joined; empty bytes leave it unchanged.
uint64_t Replay::Hash(std::string_view bytes, uint64_t hash) {
    for (const char c : bytes) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Replay::Sealed(std::string body) {
    Writer w;
    w.U64(Hash(body));
    return body + w.out();
}

Replay Replay::Decode(std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes) throw ReplayError("the file is larger than a replay can be");
    // At least 16 bytes are left after this check, so the version can be read and size() - 8 below
    // cannot wrap.
    if (bytes.size() < kMagic.size() + 8 || bytes.substr(0, kMagic.size()) != kMagic)
        throw ReplayError("not a replay file");
    // The version first: another version may well be laid out, and summed, otherwise.
    const uint32_t version = Reader(bytes.substr(kMagic.size(), 4)).U32();
    if (version != kVersion)
        throw ReplayError("a replay of format version " + std::to_string(version) + "; this game reads version " +
                          std::to_string(kVersion));
    // Summed before the header is parsed, so a changed or cut-off byte is reported as damage and
    // not as some odd field.
    if (Hash(bytes.substr(0, bytes.size() - 8)) != Reader(bytes.substr(bytes.size() - 8)).U64())
        throw ReplayError("the file is damaged (its check sum does not match)");
    // The check sum is left out of the reader's view: actions that run on too long then end in an
    // error and do not eat into it.
    Reader r(bytes.substr(0, bytes.size() - 8));
    r.Bytes(kMagic.size() + 4);
    const uint32_t header_size = r.U32();
    if (header_size > kMaxHeaderBytes) throw ReplayError("the header is larger than a replay's can be");
    // With exceptions off, bad JSON comes back as a discarded value, which is no object and is
    // refused on the next line as a ReplayError.
    const Json header = Json::parse(r.Bytes(header_size), nullptr, false);
    if (!header.is_object()) throw ReplayError("the header is not a JSON object");

    Replay replay;
    const auto content = header.find("content");
    if (content == header.end() || !content->is_object()) throw ReplayError("the header names no content");
    replay.content = {Text(*content, "lines"), Text(*content, "missions"), Text(*content, "catalogue"),
                      Text(*content, "assets")};
    replay.scene = Text(header, "scene");
    if (replay.scene != "Game" && replay.scene != "Menu") throw ReplayError("the header's scene is unknown");
    replay.line = Field(header, "line", 1, 99);
    replay.mission = Field(header, "mission", 0, 99);
    replay.train = Field(header, "train", 0, 99);
    // The type is spelled out because 0 and UINT32_MAX differ in type and T could not be deduced
    // from them.
    replay.seed = Field<uint32_t>(header, "seed", 0, UINT32_MAX);
    const auto ads = platform::HouseAds::ViewerNamed(Text(header, "ads"));
    if (!ads) throw ReplayError("the header's ads viewer is unknown");
    replay.ads = *ads;
    const auto bot = header.find("bot");
    if (bot == header.end() || !bot->is_boolean()) throw ReplayError("the header does not say who drove");
    replay.bot = bot->get<bool>();
    replay.frames = Field<uint64_t>(header, "frames", 0, kMaxFrames);
    replay.failed_steps = Field(header, "failed_steps", 0, INT32_MAX);
    // A missing list becomes null, which PrefsFrom refuses; it does not pass for an empty one. The
    // paths below work the same way.
    replay.prefs = PrefsFrom(header.value("prefs", Json()));
    const Json paths = header.value("paths", Json());
    if (!paths.is_array() || paths.size() > kMaxPaths) throw ReplayError("the header's paths are not a short list");
    for (const Json& path : paths)
        if (!path.is_string() || path.get<std::string>().size() > kMaxPathLength)
            throw ReplayError("a path of the header is not a short text");

    const uint32_t count = r.U32();
    // The count is only bounded here. Nothing is reserved by it, so a count larger than the bytes
    // that follow ends in "the file ends too soon".
    if (count > kMaxActions) throw ReplayError("more actions than a replay can hold");
    uint64_t frame = 0;
    for (uint32_t i = 0; i < count; ++i) {
        DriverLog::Action action;
        const uint64_t gap = r.Varint();
        // frame never exceeds replay.frames, so the subtraction cannot wrap, while frame + gap
        // could. With 100 frames and the last action at 90, a gap of 10 passes and 11 does not.
        if (gap > replay.frames - frame) throw ReplayError("an action comes after the run's last frame");
        frame += gap;
        action.frame = frame;
        const uint8_t kind = r.U8();
        // Checked before the casts below, so a byte that stands for no phase or kind never becomes
        // an enum value.
        if (kind / 8 >= DriverLog::kPhases || kind % 8 >= DriverLog::kKinds)
            throw ReplayError("an action of an unknown kind");
        action.phase = static_cast<DriverLog::Phase>(kind / 8);
        action.kind = static_cast<DriverLog::Kind>(kind % 8);
        if (TakesPath(action.kind)) {
            const uint64_t number = r.Varint();
            if (number >= paths.size()) throw ReplayError("an action names a path the header lacks");
            action.path = paths[number].get<std::string>();
        }
        switch (action.kind) {
            case DriverLog::Kind::Lever:
                action.values[0] = r.Float();
                break;
            case DriverLog::Kind::Axis: {
                const uint8_t axis = r.U8();
                // The axis is read in a statement of its own so that it is checked before its
                // float is taken.
                if (axis > static_cast<uint8_t>(platform::GamepadAxis::RightTrigger))
                    throw ReplayError("an action names an unknown stick axis");
                action.values = {static_cast<float>(axis), r.Float()};
                break;
            }
            case DriverLog::Kind::Mouse:
                for (float& v : action.values) v = r.Float();
                break;
            default:
                break;
        }
        replay.actions.push_back(std::move(action));
    }
    // Bytes left between the last action and the check sum mean that the count and the content
    // disagree.
    if (r.at() != bytes.size() - 8) throw ReplayError("the file goes on after its last action");
    return replay;
}

// Lists the differing parts in a fixed order, joined by commas: "the missions, the train
// catalogue". A field added to Content needs a check here too, or a difference in it would come
// back as "".
std::string Replay::Differences(const Content& recorded, const Content& here) {
    std::string differs;
    const auto check = [&](const std::string& a, const std::string& b, const char* what) {
        if (a == b) return;
        differs += (differs.empty() ? "" : ", ") + std::string(what);
    };
    check(recorded.lines, here.lines, "the lines and rails");
    check(recorded.missions, here.missions, "the missions");
    check(recorded.catalogue, here.catalogue, "the train catalogue");
    check(recorded.assets, here.assets, "the reward wheel and advertisement settings");
    return differs;
}
