/*
 * Places segments of one template set on the markers of a map file, chains them and prints the
 * chain; with --save the chain also joins the stored lines. RunNodes builds everything under one
 * "Line" object: tunnels and stations first, then the station names from the map, then the end
 * segments. Indexate runs only once all of these are children of the line. Saving goes through a
 * SubwayGenerator into the data read at the start, which is then written back.
 */
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "content/segments/SegmentLibrary.h"
#include "network/Station.h"
#include "network/SubwayData.h"
#include "network/SubwayDataParser.h"
#include "network/SubwayGenerator.h"
#include "network/SubwayNode.h"
#include "network/tools/GenerateNodes.h"
#include "network/tools/MarkerMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {

// Converts element by element and keeps the order, so an index means the same template in both
// lists.
std::vector<platform::PrefabRef> Prefabs(const std::vector<SegmentTemplateRef>& templates) {
    return {templates.begin(), templates.end()};
}

// End segments are placed like tunnels from the set's end templates ("F1" is the first); they are then
// named as the line generator names its ends.
void PlaceEnds(platform::Transform& markers, const std::vector<SegmentTemplateRef>& finish,
               platform::Transform& line) {
    // Counted before placing, so that the loop below renames only the children added here. With 12
    // children before and 2 ends added, k runs over 12 and 13 and gives "Endline 1" and "Endline
    // 2".
    const int before = line.childCount();
    // A second tool, so the caller's keeps its own markers and templates for its later Indexate
    // call.
    GenerateNodes& ends = *platform::GameObject::Create("Ends tool")->AddComponent<GenerateNodes>();
    ends.tunnels_parent = &markers;
    ends.destination = &line;
    ends.tunnel_templates = Prefabs(finish);
    ends.GenerateTunnels();
    for (int k = before; k < line.childCount(); ++k)
        line.GetChild(k)->gameObject()->name = "Endline " + std::to_string(k - before + 1);
}

}  // namespace

int RunNodes(Arguments& args, const std::filesystem::path& assets) {
    const std::string map_file = args.RequiredOption("--map");
    const std::optional<std::string> save_as = args.Option("--save");
    args.Done();
    const MarkerMap map = MarkerMap::Read(map_file);
    const SegmentSet& set = SegmentLibrary::Set(map.set);
    // Read before anything is placed: a broken description stops the command at once.
    const std::shared_ptr<SubwayData> data = save_as ? ReadStoredLines(assets, false) : nullptr;

    platform::World world;
    auto* tool = platform::GameObject::Create("GenerateNodes")->AddComponent<GenerateNodes>();
    platform::Transform& tunnels = *platform::GameObject::Create("Tunnels")->transform();
    platform::Transform& stations = *platform::GameObject::Create("Stations")->transform();
    platform::Transform& ends = *platform::GameObject::Create("Ends")->transform();
    platform::Transform& line = *platform::GameObject::Create("Line")->transform();
    map.Build(tunnels, stations, ends);
    tool->tunnels_parent = &tunnels;
    tool->stations_parent = &stations;
    tool->destination = &line;
    tool->tunnel_templates = Prefabs(set.tunnels);
    tool->stations_templates = Prefabs(set.stations);
    tool->GenerateMapNodes();
    // Names and placed stations are paired by number: names[0] goes to the child called "Station
    // 1". This needs GenerateMapNodes to have run, and its numbering to follow the order of
    // map.Stations().
    const std::vector<const MarkerMap::Marker*> names = map.Stations();
    for (size_t i = 0; i < names.size(); ++i)
        line.Find("Station " + std::to_string(i + 1))->gameObject()->GetComponent<Station>()->name =
            names[i]->station;
    // Has to come before Indexate, so that the end segments are among the line's children when it
    // runs.
    PlaceEnds(ends, set.finish, line);
    tool->Indexate();

    std::printf("Chained %d segments of set %s from %s:\n", line.childCount(), map.set.c_str(),
                map_file.c_str());
    for (int k = 0; k < line.childCount(); ++k) {
        const platform::GameObject& segment = *line.GetChild(k)->gameObject();
        const SubwayNode& node = *segment.GetComponent<SubwayNode>();
        // Null for a segment without a Station component, which is then printed without a label.
        const Station* station = segment.GetComponent<Station>();
        const std::string label = station ? "  \"" + station->name + "\"" : "";
        std::printf("  %3d  %-10s %-7s at %s%s\n", k + 1, segment.name.c_str(), ToString(node.type),
                    VectorText(segment.transform()->position()).c_str(), label.c_str());
    }
    // Without --save, data is null and the stored lines are neither read nor written.
    if (!save_as) return 0;

    // Only a note on stderr: the line is still saved under the given name.
    if (*save_as != map.set)
        std::fprintf(stderr,
                     "metro-tools: note: a line loads with the template set its name picks; line \"%s\" "
                     "was placed with set \"%s\"\n",
                     save_as->c_str(), map.set.c_str());
    auto* generator = platform::GameObject::Create("SubwayGenerator")->AddComponent<SubwayGenerator>();
    // The data read above, so the new entry joins the lines already stored before the whole
    // description is written back.
    generator->DATA = data;
    generator->destination = &line;
    // Entries name templates by their index in the selected set, which is the map's.
    generator->tunnels = set.tunnels;
    generator->stations = set.stations;
    generator->Save(*save_as);
    WriteStoredLines(*data, assets);
    std::printf("Saved as line %s in %s\n", save_as->c_str(), SubwayDataParser::LinesFile(assets).c_str());
    return 0;
}
