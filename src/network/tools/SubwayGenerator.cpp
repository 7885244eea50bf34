// The authoring half of SubwayGenerator: composing, closing and storing lines. Loading lives in
// network/SubwayGenerator.cpp.
#include "network/SubwayGenerator.h"

#include <stdexcept>

#include "network/Station.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

platform::Transform& Key(const SubwayNode& segment, const char* name) {
    platform::Transform* key = segment.transform()->Find(name);
    if (!key)
        throw std::runtime_error("SubwayGenerator: segment " + segment.gameObject()->Path() + " has no " +
                                 name);
    return *key;
}

// Turns and moves `segment` so that its `key` lands on `target`. The turn is the difference of the two
// keys' Euler angles added to the segment's own, which is exact for the level turns of track keys.
void Join(SubwayNode& segment, const platform::Transform& key, const platform::Transform& target) {
    platform::Transform* root = segment.transform();
    root->SetEulerAngles(root->eulerAngles() + (target.eulerAngles() - key.eulerAngles()));
    root->SetPosition(target.position());
    root->Translate(-key.localPosition(), platform::Space::Self);
}

}  // namespace

void SubwayGenerator::GenerateRandomLine(const std::string& line_name,
                                         const std::vector<std::string>& station_names) {
    // Checked before clearing: a line without stations cannot be built, and the old one is kept.
    if (station_names.empty())
        throw std::invalid_argument("SubwayGenerator: a random line needs at least one station name");
    Clear();
    SetupSetting(line_name);
    auto add_station = [this](int id, const std::string& name) {
        Add(id, false, stations).GetStation()->name = name;
    };
    auto random_id = [](const std::vector<SegmentTemplateRef>& set) {
        return platform::Random::Range(1, static_cast<int>(set.size()) + 1);
    };
    Add(4, false, tunnels);
    add_station(1, station_names.front());
    for (size_t i = 1; i < station_names.size(); ++i) {
        for (int t = 0; t < 3; ++t) Add(random_id(tunnels), false, tunnels);
        add_station(random_id(stations), station_names[i]);
    }
    Add(4, false, tunnels);
    Finilize();
}

SubwayNode& SubwayGenerator::Add(int id, bool invers, const std::vector<SegmentTemplateRef>& source) {
    if (subway.empty()) {
        SubwayNode& first = Create(id - 1, source);
        subway = {&first};
        first.gameObject()->name = "Node 1";
        first.transform()->SetLocalPosition(platform::vec3::zero);
        return first;
    }
    SubwayNode& clone = Create(id - 1, source);
    const platform::Transform& exit = Key(*subway.back(), "ExitKey");
    platform::Transform& enter = Key(clone, "EnterKey");
    if (invers) {
        // The keys trade places, each turned round, so the clone is entered at its far end; the
        // stored tracks swap roles through `inversed`.
        clone.inversed = true;
        platform::Transform& far_end = Key(clone, "ExitKey");
        const platform::Vector3 far_position = far_end.position();
        const platform::Vector3 far_euler = far_end.eulerAngles();
        const platform::Vector3 turn{0.0f, 180.0f, 0.0f};
        far_end.SetPosition(enter.position());
        far_end.SetEulerAngles(enter.eulerAngles() + turn);
        enter.SetPosition(far_position);
        enter.SetEulerAngles(far_euler + turn);
    }
    Join(clone, enter, exit);
    subway.emplace_back(&clone);
    clone.gameObject()->name = "Node " + std::to_string(subway.size());
    return clone;
}

void SubwayGenerator::Finilize() {
    if (subway.empty()) throw std::logic_error("SubwayGenerator: there are no segments to close");
    SubwayNode& first_end = Create(finish);
    SubwayNode& last_end = Create(finish);
    first_end.transform()->SetSiblingIndex(0);
    Join(first_end, Key(first_end, "ExitKey"), Key(*subway.front(), "EnterKey"));
    finish1 = &first_end;
    first_end.gameObject()->name = "Endline 1";
    Join(last_end, Key(last_end, "EnterKey"), Key(*subway.back(), "ExitKey"));
    finish2 = &last_end;
    last_end.gameObject()->name = "Endline 2";
}

void SubwayGenerator::Save(const std::string& line_name) {
    // Collected first, so a broken segment leaves the stored line as it was.
    std::vector<SubwayData::SubwayNodeGenerationData> nodes;
    std::vector<std::string> names;
    for (platform::Transform* child : destination->children()) {
        const SubwayNode& node = *platform::Ref<SubwayNode>(child->gameObject()->GetComponent<SubwayNode>());
        nodes.push_back(archive(node));
        if (node.type != NodeType::Station) continue;
        const std::string& name = node.GetStation()->name;
        platform::Log::Info(child->gameObject()->name + ": " + name);
        names.push_back(name);
    }
    SubwayData& data = Data();
    if (!data.ContainStation(line_name)) data.Lines.emplace_back().Name = line_name;
    SubwayData::LineInfo& line = data[line_name];
    line.Nodes = std::move(nodes);
    line.stations = std::move(names);
    LinkNodes();
}

void SubwayGenerator::SetStations(const std::string& line, const std::vector<std::string>& stations) {
    Data()[line].stations = stations;
}

SubwayData::SubwayNodeGenerationData SubwayGenerator::archive(const SubwayNode& node) const {
    SubwayData::SubwayNodeGenerationData entry{.type = node.type,
                                               .id = 0,
                                               .inversed = node.inversed,
                                               .position = node.transform()->position(),
                                               .rotation = node.transform()->eulerAngles()};
    if (node.type == NodeType::Finish) return entry;
    const std::vector<SegmentTemplateRef>& set = node.type == NodeType::Tunnel ? tunnels : stations;
    // The last match wins: templates sharing a record store the highest index.
    for (size_t i = 0; i < set.size(); ++i)
        if (set[i] && set[i]->data == node.data) entry.id = static_cast<int>(i);
    return entry;
}

void SubwayGenerator::CheckCurrentLine() {}
