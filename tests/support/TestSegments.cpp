/*
 * Makes segment templates in code, so network tests need no asset files. MakeSegmentTemplate pairs
 * a RailData, filled at once, with a build function that adds the children and components to
 * whatever root it is given; MakeTestSegmentSet calls it with varied lengths and turns.
 */
#include "support/TestSegments.h"

#include <memory>

#include "network/Station.h"
#include "network/SubwayNode.h"
#include "platform/core/GameObject.h"

using platform::GameObject;
using platform::Vector3;

SegmentTemplateRef MakeSegmentTemplate(const std::string& name, NodeType type, float length, float turn) {
    const float half = length / 2.0f;
    auto rail = std::make_shared<RailData>();
    rail->DirectWayPoints = {{-1.5f, 0.0f, -half}, {-1.5f, 0.0f, 0.0f}, {-1.5f, 0.0f, half}};
    rail->ReversWayPoints = {{1.5f, 0.0f, half}, {1.5f, 0.0f, 0.0f}, {1.5f, 0.0f, -half}};
    // Captures by value because the template keeps this function after the call has returned. With
    // a length of 10, `half` is 5: the keys stand at z = -5 and 5, and the stops at 2.5 and -2.5.
    auto build = [=](GameObject& root) {
        platform::Transform* t = root.transform();
        GameObject::Create("EnterKey", t)->transform()->SetLocalPosition({0.0f, 0.0f, -half});
        platform::Transform* exit = GameObject::Create("ExitKey", t)->transform();
        exit->SetLocalPosition({0.0f, 0.0f, half});
        // Only the exit is turned; the way-points stay straight whatever `turn` is.
        exit->SetLocalEulerAngles({0.0f, turn, 0.0f});
        GameObject* model = GameObject::Create("Object", t);
        model->transform()->SetLocalPosition({0.5f, 0.0f, 0.0f});
        auto* node = root.AddComponent<SubwayNode>();
        node->type = type;
        node->source = model;
        // Tunnels and end segments are complete here; what follows is for stations.
        if (type != NodeType::Station) return;
        auto* station = root.AddComponent<Station>();
        auto spot = [&](const char* spot_name, const Vector3& at) {
            GameObject* o = GameObject::Create(spot_name, t);
            o->transform()->SetLocalPosition(at);
            return o;
        };
        station->direct_stop = spot("DirectStop", {-1.5f, 0.0f, half / 2.0f});
        station->revers_stop = spot("ReversStop", {1.5f, 0.0f, -half / 2.0f});
        station->direct_cam_trans = spot("DirectCamera", {-3.0f, 2.0f, 0.0f})->transform();
        station->revers_cam_trans = spot("ReversCamera", {3.0f, 2.0f, 0.0f})->transform();
    };
    return std::make_shared<SegmentTemplate>(name, build, rail);
}

TestSegmentSet MakeTestSegmentSet(const std::string& prefix) {
    TestSegmentSet set;
    // Lengths run from 10 to 50, all different, so a mixed-up tunnel shows in the positions; i % 3
    // == 2 holds for 2 and 5, which turn by 30 degrees.
    for (int i = 1; i <= 5; ++i)
        set.tunnels.push_back(MakeSegmentTemplate(prefix + "Tunnel" + std::to_string(i), NodeType::Tunnel,
                                                  10.0f * i, i % 3 == 2 ? 30.0f : 0.0f));
    // Lengths are 50 and 60.
    for (int i = 1; i <= 2; ++i)
        set.stations.push_back(MakeSegmentTemplate(prefix + "Station" + std::to_string(i), NodeType::Station,
                                                   40.0f + 10.0f * i));
    set.finish.push_back(MakeSegmentTemplate(prefix + "Finish", NodeType::Finish, 15.0f));
    return set;
}
