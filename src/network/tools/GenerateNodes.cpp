/*
 * Lays out a line from marker objects and then turns the loose segments into an ordered, linked
 * chain. Placing clones a template per marker under `destination`; indexing picks an end segment,
 * reorders the children by nearness and links them. Linking goes by child order alone, so sorting
 * has to come first. Positions are compared at the segment roots, not at the models the markers
 * were set for.
 */
#include "network/tools/GenerateNodes.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "network/SubwayNode.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {
// Segments chained after the start one; any further ones keep their order behind the chain.
constexpr int kMaxSortSteps = 200;
}  // namespace

void GenerateNodes::GenerateMapNodes() {
    GenerateTunnels();
    GenerateStations();
}

void GenerateNodes::GenerateTunnels() {
    Place(*tunnels_parent, tunnel_templates, "Tunnel ");
}

void GenerateNodes::GenerateStations() {
    Place(*stations_parent, stations_templates, "Station ");
}

void GenerateNodes::Place(const platform::Transform& markers,
                          const std::vector<platform::PrefabRef>& templates, const std::string& prefix) {
    const std::vector<platform::Transform*> list = markers.children();
    for (size_t i = 0; i < list.size(); ++i) {
        const platform::Transform& marker = *list[i];
        const std::string& name = marker.gameObject()->name;
        // Only one digit is read: "T3" gives 3, "T12" gives 1, and a one-character name or a
        // non-digit gives -1, which the check below rejects.
        const int number = name.size() > 1 && name[1] >= '0' && name[1] <= '9' ? name[1] - '0' : -1;
        // The range tests come first so that `templates[number - 1]` is only read for a valid
        // index; an empty template slot is refused like a missing one.
        if (number < 1 || number > static_cast<int>(templates.size()) || !templates[number - 1])
            throw std::invalid_argument("GenerateNodes: marker " + marker.gameObject()->Path() +
                                        " names no template (its second character picks 1 to " +
                                        std::to_string(templates.size()) + ")");
        platform::Transform* clone = platform::Instantiate(*templates[number - 1])->transform();
        clone->SetPositionAndRotation(marker.position(), marker.rotation());
        clone->SetLocalScale(marker.localScale());
        // The marker stands for the model, not the root.
        const platform::Ref<SubwayNode> node = clone->gameObject()->GetComponent<SubwayNode>();
        // Moves the root back by the model's offset, along the root's own turned axes, so that the
        // model lands on the marker. With the model 2 units ahead of its root, the root ends 2
        // units behind the marker. The rotation must therefore be set before this step.
        clone->Translate(-node->source->transform()->localPosition(), platform::Space::Self);
        // Attached only once placed, keeping the world placement, so the marker's position holds
        // whatever the placement of `destination`.
        clone->SetParent(&*destination, true);
        clone->gameObject()->name = prefix + std::to_string(i + 1);
    }
}

void GenerateNodes::Indexate() {
    for (platform::Transform* child : destination->children()) {
        const SubwayNode* node = child->gameObject()->GetComponent<SubwayNode>();
        // The first end segment in child order wins. If none is found, `start_object` keeps its
        // earlier value, which SortNodes accepts only while it is still a child of `destination`.
        if (node && node->type == NodeType::Finish) {
            start_object = child;
            break;
        }
    }
    SortNodes();
    LinkNodes();
}

void GenerateNodes::SortNodes() {
    // A start left over from another root would be chained into the wrong line.
    if (!start_object || start_object->parent() != destination.get())
        throw std::logic_error("GenerateNodes: there is no end segment under " +
                               destination->gameObject()->Path() + " to order the line from");
    // A copy taken before any reordering, so the SetSiblingIndex calls below do not disturb the
    // list being searched.
    const std::vector<platform::Transform*> candidates = destination->children();
    std::vector<platform::Transform*> used{start_object.get()};
    start_object->SetSiblingIndex(0);
    // The start is already in `used`, so 200 steps give a chain of up to 201 segments; shorter
    // lines stop once every child is used.
    for (int step = 0; step < kMaxSortSteps && used.size() < candidates.size(); ++step) {
        platform::Transform* nearest = GetNearestObject(*used.back(), candidates, used);
        if (!nearest) break;
        used.push_back(nearest);
        // The chain fills the front of the child list: the second segment goes to index 1, the
        // third to 2, and those not yet chosen move behind them.
        nearest->SetSiblingIndex(static_cast<int>(used.size()) - 1);
    }
}

void GenerateNodes::LinkNodes() {
    SubwayNode::LinkChildren(*destination);
}

void GenerateNodes::Clear() {
    // Counting down keeps the remaining indices valid, since each child is gone before the next is
    // fetched.
    for (int i = destination->childCount() - 1; i >= 0; --i)
        platform::DestroyImmediate(destination->GetChild(i)->gameObject());
}

platform::Transform* GenerateNodes::CreateNode(const platform::Prefab& source, int id) {
    platform::GameObject* node =
        platform::GameObject::Create(id > 0 ? "Node" + std::to_string(id) : "Node", &*destination);
    platform::GameObject* model = platform::Instantiate(source, node->transform());
    model->name = "Object";
    model->transform()->SetLocalPosition(platform::vec3::zero);
    return node->transform();
}

platform::Transform* GenerateNodes::GetNearestObject(const platform::Transform& src,
                                                     const std::vector<platform::Transform*>& collection,
                                                     const std::vector<platform::Transform*>& used) const {
    platform::Transform* best = nullptr;
    float best_distance = std::numeric_limits<float>::infinity();
    const platform::Vector3 from = src.position();
    for (platform::Transform* candidate : collection) {
        if (candidate == &src || std::find(used.begin(), used.end(), candidate) != used.end()) continue;
        const float d = platform::Math::Distance(from, candidate->position());
        // The strict comparison keeps the earlier of two equally near candidates, which makes the
        // order repeatable for the same child order.
        if (d < best_distance) {
            best = candidate;
            best_distance = d;
        }
    }
    return best;
}
