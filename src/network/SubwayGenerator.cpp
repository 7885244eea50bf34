/*
 * Builds a stored line as scene objects under `destination`. Load removes the previous line, picks
 * the template set by line name, clones one template per stored entry, places and names it, and
 * links the segments at the end. Damage makes the matching checks in advance without touching the
 * scene, so a caller can learn why a line would not build. The set in force stays in `tunnels`,
 * `stations` and `finish` between loads.
 */
#include "network/SubwayGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "network/Station.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"

void SubwayGenerator::Load(int id) {
    const auto& lines = Data().Lines;
    if (id < 1 || id > static_cast<int>(lines.size()))
        throw std::out_of_range("SubwayGenerator: there is no line " + std::to_string(id) + " among " +
                                std::to_string(lines.size()) + " stored lines");
    const std::string name = lines[id - 1].Name;
    Load(name);
}

void SubwayGenerator::Load(const std::string& line_name) {
    // The old segments go first, because linking works on the children of `destination` and must
    // find the new ones alone.
    Clear();
    SetupSetting(line_name);
    const SubwayData::LineInfo& line = Data()[line_name];
    subway.clear();
    int station_index = -1;
    const size_t count = line.Nodes.size();
    for (size_t p = 0; p < count; ++p) {
        const SubwayData::SubwayNodeGenerationData& entry = line.Nodes[p];
        // A Finish entry ignores its id, as a set has a single finish template; the other types
        // use the id as an index into their array.
        SubwayNode& node = entry.type == NodeType::Finish
                               ? Create(finish)
                               : Create(entry.id, entry.type == NodeType::Tunnel ? tunnels : stations);
        // Numbered from 1, so the entry at index 2 gets a name ending in 3, matching the segment
        // numbers in Damage.
        node.gameObject()->name = std::string(ToString(node.type)) + " " + std::to_string(p + 1);
        node.transform()->SetPosition(entry.position);
        node.transform()->SetEulerAngles(entry.rotation);
        node.inversed = entry.inversed;
        if (node.type == NodeType::Station) {
            // A description with fewer names than stations loses names, not the line.
            if (++station_index < line.StationsCount())
                node.GetStation()->name = line.stations[station_index];
            else
                platform::Log::Warning("SubwayGenerator: line \"" + line_name + "\" names " +
                                       std::to_string(line.StationsCount()) + " stations; " +
                                       node.gameObject()->Path() + " keeps no name");
        }
        // The ends are kept apart from the middle: of five segments, the first becomes finish1,
        // the next three go into `subway` and the last becomes finish2.
        if (p == 0)
            finish1 = &node;
        else if (p == count - 1)
            finish2 = &node;
        else
            subway.emplace_back(&node);
    }
    // Waits until all segments are in place under `destination`.
    LinkNodes();
}

void SubwayGenerator::LinkNodes() {
    SubwayNode::LinkChildren(*destination);
}

void SubwayGenerator::Clear() {
    // Goes backwards because each removal shifts the children after it; the lower indices still to
    // come stay valid. Removal is immediate, so no old segment is left when new ones are added.
    for (int i = destination->childCount() - 1; i >= 0; --i)
        platform::DestroyImmediate(destination->GetChild(i)->gameObject());
    subway.clear();
}

SubwayNode& SubwayGenerator::Create(int id, const std::vector<SegmentTemplateRef>& source) {
    // Checks the range only; an unset entry inside the range is caught by the overload this passes
    // to.
    if (id < 0 || id >= static_cast<int>(source.size()))
        throw std::out_of_range("SubwayGenerator: no segment template at index " + std::to_string(id) +
                                " of a set of " + std::to_string(source.size()));
    return Create(source[id]);
}

SubwayNode& SubwayGenerator::Create(const SegmentTemplateRef& source) {
    if (!source) throw std::invalid_argument("SubwayGenerator: a segment template is missing from the set");
    platform::GameObject* clone = platform::Instantiate(*source, &*destination, true);
    // The clone is switched on whatever state the template was in.
    clone->SetActive(true);
    return *platform::Ref<SubwayNode>(clone->GetComponent<SubwayNode>());
}

void SubwayGenerator::SetupSetting(const std::string& line_name) {
    // For a name without a set of its own, the selection points at `tunnels` and `stations`
    // themselves, so the set in force stays as it was.
    const Selection selection = SelectionOf(line_name);
    // Copied first: the selection may point at the set in force.
    std::vector<SegmentTemplateRef> tunnel_set = *selection.tunnels;
    std::vector<SegmentTemplateRef> station_set = *selection.stations;
    tunnels = std::move(tunnel_set);
    stations = std::move(station_set);
    finish = selection.finish;
}

SubwayGenerator::Selection SubwayGenerator::SelectionOf(const std::string& line_name) const {
    // Keeps pointers to the member arrays, so nothing is copied just to run a check. Only the
    // first finish template counts, and an empty finish array gives null, which Create refuses and
    // Damage reports.
    auto of = [](const auto& tunnel_set, const auto& station_set, const auto& finish_set) {
        return Selection{&tunnel_set, &station_set, finish_set.empty() ? nullptr : finish_set.front()};
    };
    if (line_name == "1") return of(americanTunnels, americanStations, americanFinish);
    if (line_name == "2") return of(englandTunnels, englandStations, englandFinish);
    if (line_name == "3") return of(japanTunnels, japanStations, japanFinish);
    if (line_name == "4") return of(londonTunnels, londonStations, londonFinish);
    if (line_name == "5") return of(parisTunnels, parisStations, parisFinish);
    return Selection{&tunnels, &stations, finish};
}

std::optional<std::string> SubwayGenerator::Damage(int id) const {
    // No data or an unknown number gives no reason here; Load throws for both.
    if (!DATA || id < 1 || id > static_cast<int>(DATA->Lines.size())) return std::nullopt;
    const SubwayData::LineInfo& line = DATA->Lines[static_cast<size_t>(id - 1)];
    const std::string line_name = "stored line \"" + line.Name + "\"";
    // The two ends and what lies between them; a run starts and stops at stations.
    if (line.Nodes.size() < 2)
        return line_name + " holds " + std::to_string(line.Nodes.size()) +
               " segment(s); a line needs at least two";
    if (std::none_of(line.Nodes.begin(), line.Nodes.end(),
                     [](const auto& node) { return node.type == NodeType::Station; }))
        return line_name + " has no station segment";
    // Looked up without being put in force, so checking one line leaves the set of the loaded one
    // alone.
    const Selection selection = SelectionOf(line.Name);
    for (size_t p = 0; p < line.Nodes.size(); ++p) {
        const SubwayData::SubwayNodeGenerationData& node = line.Nodes[p];
        const std::string where = line_name + ", segment " + std::to_string(p + 1);
        if (node.type == NodeType::Finish) {
            if (!selection.finish) return where + ": the set has no finish template";
            continue;
        }
        const auto& source = node.type == NodeType::Tunnel ? *selection.tunnels : *selection.stations;
        // The same bounds as in Create: a set of 4 templates accepts ids 0 to 3.
        if (node.id < 0 || node.id >= static_cast<int>(source.size()))
            return where + ": id " + std::to_string(node.id) + " is not one of the set's " +
                   std::to_string(source.size()) + " " + ToString(node.type) + " templates";
        if (!source[static_cast<size_t>(node.id)])
            return where + ": the set lacks template " + std::to_string(node.id);
    }
    return std::nullopt;
}

SubwayData& SubwayGenerator::Data() const {
    // Fails with a named exception instead of dereferencing null when no SubwayData was assigned.
    if (!DATA) throw platform::MissingReference(platform::TypeName<SubwayData>());
    return *DATA;
}
