#include "network/SubwayGenerator.h"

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
    Clear();
    SetupSetting(line_name);
    const SubwayData::LineInfo& line = Data()[line_name];
    subway.clear();
    int station_index = -1;
    const size_t count = line.Nodes.size();
    for (size_t p = 0; p < count; ++p) {
        const SubwayData::SubwayNodeGenerationData& entry = line.Nodes[p];
        SubwayNode& node = entry.type == NodeType::Finish
                               ? Create(finish)
                               : Create(entry.id, entry.type == NodeType::Tunnel ? tunnels : stations);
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
        if (p == 0)
            finish1 = &node;
        else if (p == count - 1)
            finish2 = &node;
        else
            subway.emplace_back(&node);
    }
    LinkNodes();
}

void SubwayGenerator::LinkNodes() {
    SubwayNode::LinkChildren(*destination);
}

void SubwayGenerator::Clear() {
    for (int i = destination->childCount() - 1; i >= 0; --i)
        platform::DestroyImmediate(destination->GetChild(i)->gameObject());
    subway.clear();
}

SubwayNode& SubwayGenerator::Create(int id, const std::vector<SegmentTemplateRef>& source) {
    if (id < 0 || id >= static_cast<int>(source.size()))
        throw std::out_of_range("SubwayGenerator: no segment template at index " + std::to_string(id) +
                                " of a set of " + std::to_string(source.size()));
    return Create(source[id]);
}

SubwayNode& SubwayGenerator::Create(const SegmentTemplateRef& source) {
    if (!source) throw std::invalid_argument("SubwayGenerator: a segment template is missing from the set");
    platform::GameObject* clone = platform::Instantiate(*source, &*destination, true);
    clone->SetActive(true);
    return *platform::Ref<SubwayNode>(clone->GetComponent<SubwayNode>());
}

void SubwayGenerator::SetupSetting(const std::string& line_name) {
    auto select = [this](const auto& tunnel_set, const auto& station_set, const auto& finish_set) {
        tunnels = tunnel_set;
        stations = station_set;
        finish = finish_set.empty() ? nullptr : finish_set.front();
    };
    if (line_name == "1")
        select(americanTunnels, americanStations, americanFinish);
    else if (line_name == "2")
        select(englandTunnels, englandStations, englandFinish);
    else if (line_name == "3")
        select(japanTunnels, japanStations, japanFinish);
    else if (line_name == "4")
        select(londonTunnels, londonStations, londonFinish);
    else if (line_name == "5")
        select(parisTunnels, parisStations, parisFinish);
}

SubwayData& SubwayGenerator::Data() const {
    if (!DATA) throw platform::MissingReference(platform::TypeName<SubwayData>());
    return *DATA;
}
