/*
 * Turns line descriptions, rail records and rail bundles into JSON files and back. A read goes
 * through ReadFile, which parses the text, wraps its root in a Field and passes that to one of the
 * Parse functions; Field throws at the first value of the wrong shape, and ReadFile turns the
 * exception into one message and an empty record. A write builds the complete JSON tree, and
 * WriteFile then lays it out as text and swaps it in by a rename. The one piece of shared state is
 * the current world's ChosenAssets, which decides the default folder at the moment it is asked
 * for.
 */
#include "network/SubwayDataParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "network/RailData.h"
#include "network/SubwayData.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

// Ordered, so that files keep the records' field order.
using Json = nlohmann::ordered_json;
using platform::Vector3;

// A field that does not have the expected shape; `field` is its path from the top of the file.
class FieldError : public std::runtime_error {
public:
    // An empty path is the root itself. A nested failure reads like "field Lines[0].Nodes[3].id:
    // missing".
    FieldError(const std::string& field, const std::string& problem)
        : std::runtime_error((field.empty() ? std::string("the top level") : "field " + field) + ": " +
                             problem) {}
};

// A value inside the file together with its path, so every complaint can name the field.
struct Field {
    // Refers into the document that ReadFile holds, so a Field must not outlive the parse call;
    // the readers below return copies.
    const Json& value;
    std::string path;

    [[noreturn]] void Fail(const std::string& problem) const { throw FieldError(path, problem); }

    // A missing key is reported under the child's path, a parent that is no object under its own.
    // Keys that nobody asks for are ignored.
    Field operator[](const char* key) const {
        if (!value.is_object()) Fail("expected an object");
        const std::string child = path.empty() ? key : path + "." + key;
        auto it = value.find(key);
        if (it == value.end()) throw FieldError(child, "missing");
        return {*it, child};
    }

    // Does no bounds check: callers first make sure that the value is an array and that `i` is
    // below its size.
    Field Element(size_t i) const { return {value[i], path + "[" + std::to_string(i) + "]"}; }

    // The element type follows from what `read` returns, so one loop serves points, names and
    // whole records. The first bad element throws and abandons the whole list.
    template <class Read>
    auto List(Read read) const {
        if (!value.is_array()) Fail("expected an array");
        std::vector<decltype(read(std::declval<Field>()))> out;
        out.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) out.push_back(read(Element(i)));
        return out;
    }

    // Whole numbers are accepted too, so a coordinate may be written as 3 instead of 3.0.
    float Float() const {
        if (!value.is_number()) Fail("expected a number");
        // Beyond a float it would be stored as infinity, and every position reached from it as NaN.
        if (std::fabs(value.get<double>()) > std::numeric_limits<float>::max())
            Fail("out of the float range");
        return value.get<float>();
    }
    // A number with a fraction part is refused, even 3.0. The parser keeps non-negative whole
    // numbers as unsigned and negative ones as signed, hence the two range tests; 4294967297, for
    // example, fails here instead of wrapping to 1.
    int Int() const {
        if (!value.is_number_integer()) Fail("expected a whole number");
        constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
        // Read wide first: a huge unsigned value must not wrap into range.
        if (value.is_number_unsigned()
                ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)
                : (value.get<std::int64_t>() < kMin || value.get<std::int64_t>() > kMax))
            Fail("out of the 32-bit range");
        return value.get<int>();
    }
    bool Bool() const {
        if (!value.is_boolean()) Fail("expected true or false");
        return value.get<bool>();
    }
    std::string String() const {
        if (!value.is_string()) Fail("expected a text");
        return value.get<std::string>();
    }
    // Exactly three elements are required, so a fourth is an error and not dropped. A bad
    // component is named by its index: y fails as "position[1]".
    Vector3 Vec3() const {
        if (!value.is_array() || value.size() != 3) Fail("expected [x, y, z]");
        return {Element(0).Float(), Element(1).Float(), Element(2).Float()};
    }
    // The range test relies on the enumerators being contiguous, with Station lowest and Finish
    // highest. A type added outside those ends would be refused until the bounds change.
    NodeType Type() const {
        const int n = Int();
        if (n < static_cast<int>(NodeType::Station) || n > static_cast<int>(NodeType::Finish))
            Fail(std::to_string(n) + " is not a segment type (0 Station, 1 Tunnel, 2 Finish)");
        return static_cast<NodeType>(n);
    }
};

// --- records to JSON ----------------------------------------------------------------------------------

// The shortest text that reads back as the same float: 0.1f is stored as 0.1, not 0.10000000149.
Json FloatJson(float f) {
    char buffer[32];
    // These digits are then read back as a double, which the JSON writer prints just as briefly.
    // Widening `f` directly would carry its binary rounding error into the file.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
    double d = 0.0;
    std::from_chars(buffer, end, d);
    return d;
}

Json Vec3Json(const Vector3& v) {
    return Json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)});
}

Json PointsJson(const std::vector<Vector3>& points) {
    Json out = Json::array();
    for (const Vector3& p : points) out.push_back(Vec3Json(p));
    return out;
}

// The keys must match those in ParseRail, which requires all four.
Json RailJson(const RailData& rail) {
    Json j;
    j["DirectWayPoints"] = PointsJson(rail.DirectWayPoints);
    j["ReversWayPoints"] = PointsJson(rail.ReversWayPoints);
    j["way_length"] = FloatJson(rail.way_length);
    j["log"] = rail.log;
    return j;
}

Json NodeJson(const SubwayData::SubwayNodeGenerationData& node) {
    Json j;
    j["type"] = static_cast<int>(node.type);
    j["id"] = node.id;
    j["inversed"] = node.inversed;
    j["position"] = Vec3Json(node.position);
    j["rotation"] = Vec3Json(node.rotation);
    return j;
}

Json LinesJson(const SubwayData& data) {
    Json lines = Json::array();
    for (const SubwayData::LineInfo& line : data.Lines) {
        Json j;
        j["Name"] = line.Name;
        j["stations"] = line.stations;
        // Set even when the line has no segments: the file then holds an empty array, whereas
        // ParseLines would refuse a missing key.
        j["Nodes"] = Json::array();
        for (const auto& node : line.Nodes) j["Nodes"].push_back(NodeJson(node));
        lines.push_back(std::move(j));
    }
    Json j;
    j["Lines"] = std::move(lines);
    return j;
}

// --- JSON to records ----------------------------------------------------------------------------------

RailData ParseRail(const Field& f) {
    RailData rail;
    rail.DirectWayPoints = f["DirectWayPoints"].List([](const Field& p) { return p.Vec3(); });
    rail.ReversWayPoints = f["ReversWayPoints"].List([](const Field& p) { return p.Vec3(); });
    rail.way_length = f["way_length"].Float();
    rail.log = f["log"].String();
    return rail;
}

SubwayData::SubwayNodeGenerationData ParseNode(const Field& f) {
    SubwayData::SubwayNodeGenerationData node;
    node.type = f["type"].Type();
    node.id = f["id"].Int();
    node.inversed = f["inversed"].Bool();
    node.position = f["position"].Vec3();
    node.rotation = f["rotation"].Vec3();
    return node;
}

// Checks shapes only. Whether an `id` fits its template set, or the names match the Station
// entries in number, is not tested here.
SubwayData ParseLines(const Field& f) {
    SubwayData data;
    data.Lines = f["Lines"].List([](const Field& l) {
        SubwayData::LineInfo line;
        line.Name = l["Name"].String();
        line.stations = l["stations"].List([](const Field& s) { return s.String(); });
        line.Nodes = l["Nodes"].List(ParseNode);
        return line;
    });
    return data;
}

// The root is itself an array, so paths start with an index, as in "[2].log". One malformed record
// makes the whole bundle read as empty.
std::vector<std::shared_ptr<RailData>> ParseBundle(const Field& f) {
    return f.List([](const Field& r) { return std::make_shared<RailData>(ParseRail(r)); });
}

// --- files --------------------------------------------------------------------------------------------

// Why `path` cannot be loaded: to the caller that takes it, else to the log.
void Damaged(const std::filesystem::path& path, const std::string& reason, std::string* damage) {
    if (damage)
        *damage = path.string() + ": " + reason;
    else
        platform::Log::Error("Cannot load " + path.string() + ": " + reason);
}

template <class Record, class Parse>
Record ReadFile(const std::filesystem::path& path, Parse parse, std::string* damage) {
    // With an error code the file test reports failure by returning false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Damaged(path, "the file does not exist", damage);
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Catches a file that could not be opened. An empty one gets past this and is refused by the
    // JSON parser.
    if (!in) {
        Damaged(path, "the file cannot be read", damage);
        return {};
    }
    try {
        // `json` has to stay alive until `parse` returns, because every Field points into it. A
        // record half filled when an exception is thrown is discarded with the stack.
        const Json json = Json::parse(text.str());
        return parse(Field{json, ""});
    } catch (const Json::exception& e) {
        Damaged(path, std::string("not valid JSON (") + e.what() + ")", damage);
    } catch (const FieldError& e) {
        Damaged(path, e.what(), damage);
    }
    return {};
}

// The value on a single line, with a space after each separator.
void AppendOneLine(const Json& j, std::string& out) {
    if (j.is_primitive()) {
        out += j.dump();
        return;
    }
    const bool object = j.is_object();
    out += object ? '{' : '[';
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        // Wrapping the key in a Json value makes dump() add the quotes and escapes.
        if (object) out += Json(it.key()).dump() + ": ";
        AppendOneLine(*it, out);
    }
    out += object ? '}' : ']';
}

// Any value that fits in kWidth columns goes on one line, so a file holds one way-point or one segment
// per line: short files, readable diffs.
void AppendPretty(const Json& j, int depth, std::string& out) {
    constexpr size_t kWidth = 160;
    std::string flat;
    AppendOneLine(j, flat);
    // Scalars and empty containers cannot be split, so they stay on one line at any length. Others
    // must fit with their indent: at depth 2 the indent takes 4 columns, leaving 156 for the
    // value.
    if (j.is_primitive() || j.empty() || flat.size() + 2 * depth <= kWidth) {
        out += flat;
        return;
    }
    const bool object = j.is_object();
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        // The opening bracket follows whatever the caller has already written, so only the
        // elements and the closing bracket are indented here.
        out.append(2 * (depth + 1), ' ');
        if (object) out += Json(it.key()).dump() + ": ";
        AppendPretty(*it, depth + 1, out);
    }
    out += '\n';
    out.append(2 * depth, ' ');
    out += object ? '}' : ']';
}

bool WriteFile(const Json& json, const std::filesystem::path& path) {
    std::string text;
    AppendPretty(json, 0, text);
    text += '\n';
    // Written beside the target and renamed over it, so a failed write never leaves half a file.
    const std::filesystem::path temp = path.string() + ".tmp";
    std::error_code ec;
    // The result is not examined: if the folder could not be made, opening the temporary file
    // fails and is reported below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes buffered text out before the test, so that a write error such as a full disk
        // shows up now and not after the check.
        out.flush();
        if (!out) {
            platform::Log::Error("Cannot save " + path.string() + ": the file cannot be written");
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    // Runs after the stream's block has ended, so the file is closed; Windows can refuse to rename
    // an open one.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // Logged before the removal, which reuses `ec` and would overwrite the reason.
        platform::Log::Error("Cannot save " + path.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

// A service of the world, so each run reads the folder it was given.
struct ChosenAssets {
    explicit ChosenAssets(platform::World&) {}
    // Empty until a folder is chosen, which DefaultAssetsRoot takes as no choice.
    std::filesystem::path root;
};

}  // namespace

bool SubwayDataParser::Save(const std::filesystem::path& assets_root) const {
    // After a save and a load, such a slot holds an empty record and is no longer null.
    Json bundle = Json::array();
    // An unset slot is stored empty, so the records keep their positions in the bundle.
    for (const auto& rail : data) bundle.push_back(rail ? RailJson(*rail) : RailJson(RailData{}));
    return WriteFile(bundle, assets_root / (file + ".json"));
}

void SubwayDataParser::Load(const std::filesystem::path& assets_root) {
    data = ReadFile<std::vector<std::shared_ptr<RailData>>>(assets_root / (file + ".json"), ParseBundle,
                                                            nullptr);
}

// Falls back to the built-in folder when there is no current world, when none was chosen, or when
// the chosen path is empty. As a default argument it is evaluated anew at each call.
std::filesystem::path SubwayDataParser::DefaultAssetsRoot() {
    // Tools and tests outside any run read the repository's folder.
    const platform::World* world = platform::World::CurrentOrNull();
    const ChosenAssets* chosen = world ? world->FindService<ChosenAssets>() : nullptr;
    return chosen && !chosen->root.empty() ? chosen->root : std::filesystem::path(METRO_ASSETS_DIR);
}

// Records already loaded stay as they are.
void SubwayDataParser::UseAssetsRoot(const std::filesystem::path& root) {
    platform::World::CurrentService<ChosenAssets>().root = root;
}

std::filesystem::path SubwayDataParser::LinesFile(const std::filesystem::path& assets_root) {
    return assets_root / "lines.json";
}

// The extension is appended, not substituted, so a template name containing a dot keeps all its
// parts: "a.b" gives "a.b.json".
std::filesystem::path SubwayDataParser::RailFile(const std::string& set, const std::string& template_name,
                                                 const std::filesystem::path& assets_root) {
    return assets_root / "rails" / set / (template_name + ".json");
}

// A failed read and a file without lines give equal records. To tell them apart, pass an empty
// `damage` and see whether it was filled.
std::shared_ptr<SubwayData> SubwayDataParser::ReadLines(const std::filesystem::path& path,
                                                        std::string* damage) {
    return std::make_shared<SubwayData>(ReadFile<SubwayData>(path, ParseLines, damage));
}

// The file is replaced as a whole, so a stored line that is absent from `lines` is gone
// afterwards.
bool SubwayDataParser::WriteLines(const SubwayData& lines, const std::filesystem::path& path) {
    return WriteFile(LinesJson(lines), path);
}

// Each call makes a separate record, so sharing one between segments is up to the caller.
std::shared_ptr<RailData> SubwayDataParser::ReadRail(const std::filesystem::path& path, std::string* damage) {
    return std::make_shared<RailData>(ReadFile<RailData>(path, ParseRail, damage));
}

bool SubwayDataParser::WriteRail(const RailData& rail, const std::filesystem::path& path) {
    return WriteFile(RailJson(rail), path);
}
