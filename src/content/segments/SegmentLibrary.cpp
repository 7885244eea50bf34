/*
 * Turns tables of segment shapes into sets of templates that can be cloned into a line. Build
 * finds a set's table by name and pairs each shape with its way-point record and a function that
 * makes its kit; Set keeps the result for the current world, and Install hands the lists of five
 * sets to the generator. Two costs are kept apart: records are read, if asked for, while a set is
 * built, but meshes wait for a template's first clone. Style and SetNames need only the tables and
 * build no set.
 */
#include "content/segments/SegmentLibrary.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "content/segments/FinishSegments.h"
#include "content/segments/SegmentKit.h"
#include "content/segments/StationSegments.h"
#include "content/segments/TunnelSegments.h"
#include "network/SubwayGenerator.h"
#include "platform/core/World.h"

namespace {

using Kind = StationShape::Kind;

// Becomes the log text of the record of each tunnel whose background_train flag is set; other
// templates get an empty log.
constexpr const char* kBackgroundTrain = "some_train_enable";

// The style is held as a function, so listing a set does not create its style; it is called when
// the set is built or its style is asked for.
struct SetTable {
    const char* name;
    const SegmentStyle& (*style)();
    std::vector<TunnelShape> tunnels;
    std::vector<StationShape> stations;
    FinishShape finish;
};

// Lengths keep a stop-to-stop run (a station's exit track, three tunnels, the next station's approach
// and platform) within 1 300-1 560 m in either direction whichever tunnels the generator draws: some
// 40-55 s for a good driver with the base train. Climbs and descents pair up so long lines stay level.
const std::vector<SetTable>& Tables() {
    // Set "2" touches both ends of that range. Its longest run is 3 x 320 of tunnel + 220 + 230 +
    // 150 of station = 1 560, its shortest 3 x 250 + 210 + 200 + 140 = 1 300, so a change to one
    // of those lengths has to be balanced by another.
    static const std::vector<SetTable> tables{
        {"1",
         &SegmentStyle::OpenAir,
         {{"tunnel_left", 290.0f, -20.0f, 0.0f, false},
          {"tunnel_right", 270.0f, 24.0f, 0.0f, false},
          {"tunnel_climb", 310.0f, 0.0f, 4.0f, true},
          {"tunnel_straight", 260.0f, 0.0f, 0.0f, true},
          {"tunnel_descent", 300.0f, 0.0f, -4.0f, true}},
         {{"station_side", Kind::Side, 210.0f, 130.0f, 210.0f},
          {"station_island", Kind::Island, 220.0f, 140.0f, 220.0f}},
         {"finish_loop", 25.0f}},
        {"2",
         &SegmentStyle::Vaulted,
         {{"tunnel_left", 300.0f, -25.0f, 0.0f, false},
          {"tunnel_right", 280.0f, 18.0f, 0.0f, false},
          {"tunnel_climb", 320.0f, 0.0f, 3.5f, true},
          {"tunnel_straight", 250.0f, 0.0f, 0.0f, true},
          {"tunnel_descent", 290.0f, 0.0f, -3.5f, true}},
         {{"station_side", Kind::Side, 200.0f, 140.0f, 220.0f},
          {"station_island", Kind::Island, 230.0f, 150.0f, 210.0f}},
         {"finish_loop", 26.0f}},
        {"3",
         &SegmentStyle::Modern,
         {{"tunnel_left", 270.0f, -15.0f, 0.0f, false},
          {"tunnel_right", 310.0f, 28.0f, 0.0f, false},
          {"tunnel_climb", 300.0f, 0.0f, 5.0f, true},
          {"tunnel_straight", 280.0f, 0.0f, 0.0f, true},
          {"tunnel_descent", 320.0f, 0.0f, -5.0f, true}},
         {{"station_side", Kind::Side, 215.0f, 150.0f, 215.0f},
          {"station_island", Kind::Island, 200.0f, 160.0f, 220.0f}},
         {"finish_loop", 24.0f}},
        {"4",
         &SegmentStyle::DeepTube,
         {{"tunnel_left", 280.0f, -22.0f, 0.0f, false},
          {"tunnel_right", 300.0f, 20.0f, 0.0f, false},
          {"tunnel_climb", 290.0f, 0.0f, 4.5f, true},
          {"tunnel_straight", 270.0f, 0.0f, 0.0f, true},
          {"tunnel_descent", 310.0f, 0.0f, -4.5f, true}},
         {{"station_side", Kind::Side, 205.0f, 135.0f, 215.0f},
          {"station_island", Kind::Island, 225.0f, 145.0f, 205.0f}},
         {"finish_loop", 25.0f}},
        {"5",
         &SegmentStyle::WhiteVault,
         {{"tunnel_left", 285.0f, -18.0f, 0.0f, false},
          {"tunnel_right", 275.0f, 26.0f, 0.0f, false},
          {"tunnel_climb", 305.0f, 0.0f, 3.0f, true},
          {"tunnel_straight", 265.0f, 0.0f, 0.0f, true},
          {"tunnel_descent", 295.0f, 0.0f, -3.0f, true}},
         {{"station_side", Kind::Side, 210.0f, 140.0f, 205.0f},
          {"station_island", Kind::Island, 215.0f, 150.0f, 215.0f}},
         {"finish_loop", 24.0f}},
    };
    return tables;
}

// An unknown name throws here, and so in Build and Set too, whereas Style falls back to the first
// table.
const SetTable& Table(const std::string& name) {
    for (const SetTable& table : Tables())
        if (name == table.name) return table;
    throw std::out_of_range("SegmentLibrary: there is no segment set \"" + name + "\"");
}

// The stored record of a template; why it cannot carry a train goes to `damage` when that is still
// empty (the set names its first damaged file).
std::shared_ptr<RailData> LoadRail(const std::string& set, const std::string& name,
                                   const std::filesystem::path& assets_root, std::string& damage) {
    // Kept apart from `damage`, so that a fault in an earlier file does not stop this one from
    // being checked. The way-point count is tested only after a load without a problem, which
    // keeps the loader's own message from being replaced.
    std::string problem;
    auto rail = RailData::Load(set, name, assets_root, &problem);
    // A train is placed between two way-points of each track.
    if (problem.empty() && (rail->DirectWayPoints.size() < 2 || rail->ReversWayPoints.size() < 2))
        problem = SubwayDataParser::RailFile(set, name, assets_root).string() +
                  ": a track needs at least 2 way-points each way";
    if (damage.empty()) damage = problem;
    return rail;
}

// The kit is made on the first clone, not with the library: tools that only read the records never
// pay for the meshes.
SegmentTemplateRef MakeTemplate(const std::string& set, const std::string& name,
                                std::function<SegmentKit()> make, const std::string& log,
                                const SegmentLibrary::Options& options, std::string& damage) {
    // Without load_rails the record has no way-points, and `damage` stays as it was.
    auto rail =
        options.load_rails ? LoadRail(set, name, options.assets_root, damage) : std::make_shared<RailData>();
    // The code is the record's source for its text; only the way-points come from the probe.
    rail->log = log;
    // A pointer to a pointer, because std::function may be copied: all copies of `build` share the
    // outer pointer, so the kit made by whichever runs first serves the rest. Should `make` throw,
    // the inner pointer stays empty and the next clone tries again.
    auto kit = std::make_shared<std::shared_ptr<const SegmentKit>>();
    auto build = [kit, make = std::move(make)](platform::GameObject& root) {
        if (!*kit) *kit = std::make_shared<const SegmentKit>(make());
        (*kit)->Build(root);
    };
    return std::make_shared<SegmentTemplate>(name, std::move(build), std::move(rail));
}

}  // namespace

namespace {
// Once per run, assets folder and set: the templates make their kits on first use, so no two runs
// share one.
struct BuiltSets {
    explicit BuiltSets(platform::World&) {}
    // Set returns references into this map. A std::map does not move its elements when others are
    // added, so those references outlast later calls for other sets.
    std::map<std::pair<std::filesystem::path, std::string>, SegmentSet> built;
};
}  // namespace

const SegmentSet& SegmentLibrary::Set(const std::string& name) {
    auto& built = platform::World::CurrentService<BuiltSets>().built;
    const Options options;
    auto key = std::make_pair(options.assets_root, name);
    auto found = built.find(key);
    // Build is called only after a failed lookup; passing its result straight to emplace would
    // build the set on each call. If it throws, nothing is stored.
    if (found == built.end()) found = built.emplace(std::move(key), Build(name, options)).first;
    return found->second;
}

SegmentSet SegmentLibrary::Build(const std::string& name, const Options& options) {
    const SetTable& table = Table(name);
    const SegmentStyle& style = table.style();
    SegmentSet set{.name = name, .tunnels = {}, .stations = {}, .finish = {}, .damage = {}};
    // The order of tunnels, stations and finish decides which damaged file the set names. Each
    // function runs long after this call has returned, so it holds its own copy of the shape. The
    // style is held by reference, so the style functions must return an object that outlives the
    // templates.
    for (const TunnelShape& shape : table.tunnels)
        set.tunnels.push_back(MakeTemplate(
            name, shape.name, [shape, &style] { return MakeTunnelKit(shape, style); },
            shape.background_train ? kBackgroundTrain : "", options, set.damage));
    for (const StationShape& shape : table.stations)
        set.stations.push_back(MakeTemplate(
            name, shape.name, [shape, &style] { return MakeStationKit(shape, style); }, "", options,
            set.damage));
    set.finish.push_back(MakeTemplate(
        name, table.finish.name, [shape = table.finish, &style] { return MakeFinishKit(shape, style); }, "",
        options, set.damage));
    return set;
}

// Names come in table order, so the first is also the set whose style Style falls back to.
std::vector<std::string> SegmentLibrary::SetNames() {
    std::vector<std::string> names;
    for (const SetTable& table : Tables()) names.emplace_back(table.name);
    return names;
}

const SegmentStyle& SegmentLibrary::Style(const std::string& name) {
    for (const SetTable& table : Tables())
        if (name == table.name) return table.style();
    return Tables().front().style();
}

// Replaces whatever lists the generator held. Installing all five sets makes no meshes, since a
// kit waits for its template's first clone. The set numbers are tied to the generator's fields
// only here, so renaming a set in the tables means changing it here too, or Set throws.
void SegmentLibrary::Install(SubwayGenerator& generator) {
    const SegmentSet& american = Set("1");
    generator.americanTunnels = american.tunnels;
    generator.americanStations = american.stations;
    generator.americanFinish = american.finish;
    const SegmentSet& england = Set("2");
    generator.englandTunnels = england.tunnels;
    generator.englandStations = england.stations;
    generator.englandFinish = england.finish;
    const SegmentSet& japan = Set("3");
    generator.japanTunnels = japan.tunnels;
    generator.japanStations = japan.stations;
    generator.japanFinish = japan.finish;
    const SegmentSet& london = Set("4");
    generator.londonTunnels = london.tunnels;
    generator.londonStations = london.stations;
    generator.londonFinish = london.finish;
    const SegmentSet& paris = Set("5");
    generator.parisTunnels = paris.tunnels;
    generator.parisStations = paris.stations;
    generator.parisFinish = paris.finish;
}
