#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

// Builds a line from a hand-made map: one marker object per segment, whose name picks the template
// (its second character is the template's one-based number, 1 to 9) and whose placement says where the
// segment's model goes. The segments are then chained by walking from an end segment to the nearest
// one not yet in the chain, and linked, so the line root has the shape SubwayGenerator::Save stores.
//
// Bad markers, a missing end segment and roots too small to be a line throw, naming the culprit; what
// was placed before stays.
class GenerateNodes : public platform::Component {
public:
    platform::Ref<platform::Transform> tunnels_parent;
    platform::Ref<platform::Transform> stations_parent;
    // The line root.
    platform::Ref<platform::Transform> destination;
    std::vector<platform::PrefabRef> tunnel_templates;
    std::vector<platform::PrefabRef> stations_templates;

    void GenerateMapNodes();
    // One segment per marker under tunnels_parent, named "Tunnel " and the marker's one-based position.
    void GenerateTunnels();
    // The same for stations_parent, stations_templates and "Station ".
    void GenerateStations();
    // Orders and links the children of `destination`, starting from the first end segment among them.
    void Indexate();
    // Chains up to 201 segments from `start_object` by nearness; any further ones keep their relative
    // order behind the chain.
    void SortNodes();
    void LinkNodes();
    // Destroys every child of `destination` at once, last first.
    void Clear();
    // An empty "Node<id>" (just "Node" for id <= 0) under `destination` holding a clone of `source`
    // named "Object" at its origin: the root-plus-model shape of a segment. Returns the new object.
    platform::Transform* CreateNode(const platform::Prefab& source, int id);

private:
    void Place(const platform::Transform& markers, const std::vector<platform::PrefabRef>& templates,
               const std::string& prefix);
    // The candidate nearest to `src` (by root position), skipping `src` and `used`; the first of equal
    // distances wins. Null when there is none.
    platform::Transform* GetNearestObject(const platform::Transform& src,
                                          const std::vector<platform::Transform*>& collection,
                                          const std::vector<platform::Transform*>& used) const;

    platform::Ref<platform::Transform> start_object;
};
