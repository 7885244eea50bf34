/*
 * Fills the root object of a clone with the children, colliders, renderers and components of one
 * segment. The kit itself is only read while building, so one kit serves any number of clones,
 * which take its meshes and materials by shared pointer. Build lays both tracks first, then the
 * model with its lamps, and last the station, whose name labels hang under that model. Station
 * parts described for the direct side are placed twice, the second time turned about the station's
 * centre.
 */
#include "content/segments/SegmentKit.h"

#include <utility>

#include "content/passengers/PassengerBodies.h"
#include "content/passengers/PassengerWalk.h"
#include "content/segments/NearFade.h"
#include "content/segments/StationNameSigns.h"
#include "content/segments/TrackBuilder.h"
#include "network/Station.h"
#include "network/SubwayNode.h"
#include "passengers/PassangerSpot.h"
#include "passengers/Passenger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

using platform::GameObject;
using Pose = TrackPath::Pose;

namespace {

GameObject& Child(GameObject& parent, const std::string& name, const Pose& pose = {}) {
    GameObject* child = GameObject::Create(name, parent.transform());
    child->transform()->SetLocalPosition(pose.position);
    child->transform()->SetLocalRotation(pose.rotation);
    return *child;
}

platform::MeshRenderer* AddRenderer(GameObject& parent, const SegmentKit::Part& part) {
    GameObject& object = Child(parent, part.name);
    object.AddComponent<platform::MeshFilter>()->mesh = part.mesh;
    auto* renderer = object.AddComponent<platform::MeshRenderer>();
    renderer->material = part.material;
    return renderer;
}

}  // namespace

// The argument has been moved from by the time the colliders are made, so they read the member
// `path` instead. That works because the class declares `path` ahead of the three meshes, and
// members are initialised in the order of their declaration, not of this list.
SegmentKit::Track::Track(TrackPath path_)
    : path(std::move(path_)),
      bed(TrackBuilder::BedCollider(path)),
      left_rail(TrackBuilder::RailCollider(path, -1.0f)),
      right_rail(TrackBuilder::RailCollider(path, 1.0f)) {}

SegmentKit::SegmentKit(NodeType type_, Pose exit_key_, Track direct_, Track revers_)
    : type(type_), exit_key(exit_key_), direct(std::move(direct_)), revers(std::move(revers_)) {}

void SegmentKit::Build(GameObject& root) const {
    Child(root, "EnterKey");
    Child(root, "ExitKey", exit_key);
    BuildTrack(root, "Direct", direct);
    BuildTrack(root, "Revers", revers);
    GameObject& model = Child(root, "Object");
    for (const Part& part : parts) AddRenderer(model, part);
    for (size_t i = 0; i < lamps.size(); ++i) {
        auto* light = Child(model, "Light " + std::to_string(i + 1), {lamps[i].position})
                          .AddComponent<platform::Light>();
        light->type = platform::Light::Type::Point;
        light->color = lamps[i].color;
        light->range = lamps[i].range;
        light->intensity = lamps[i].intensity;
    }
    auto* node = root.AddComponent<SubwayNode>();
    node->type = type;
    node->source = &model;
    if (station) BuildStation(root, model);
}

void SegmentKit::BuildTrack(GameObject& root, const std::string& name, const Track& track) const {
    auto collider = [&](const char* part, const std::shared_ptr<platform::Mesh>& mesh) {
        Child(root, name + part).AddComponent<platform::MeshCollider>()->sharedMesh = mesh;
    };
    collider("Bed", track.bed);
    collider("RailLeft", track.left_rail);
    collider("RailRight", track.right_rail);
    // The inset is measured along the track and the height added afterwards: a level track that
    // starts at y = 0, z = 0 and runs along +Z gets its marker at y = 1, z = 0.5.
    Pose start = track.path.At(kStartInset);
    start.position.y += kProbeHeight;
    Child(root, name + "WpStart", start);
}

void SegmentKit::BuildStation(GameObject& root, GameObject& model) const {
    const Platform& layout = *station;
    auto* target = root.AddComponent<Station>();
    target->platform_at_right = layout.platform_at_right;
    // Wide enough for the passenger autopilot, which halts the train up to 8 units short of the sign.
    target->stop_distance_offset = 9.0f;

    for (bool direct : {true, false}) {
        const std::string side = direct ? "Direct" : "Revers";
        // Only poses in the root's frame go through here. With the centre at x = 0, z = 100, a
        // spot at x = 5, z = 90 comes out at x = -5, z = 110 for the revers side. Signs, texts and
        // queues are children of an object already placed, so they turn with it and must not be
        // turned again.
        auto place = [&](const Pose& pose) { return direct ? pose : pose.HalfTurnAbout(layout.centre); };
        GameObject& stop = Child(root, side + "Stop", place(layout.stop));
        for (const Part& part : layout.stop_sign) AddRenderer(stop, part);
        auto* board_text = Child(stop, "Label", layout.stop_text).AddComponent<platform::TextMesh>();
        board_text->text = "STOP";
        board_text->characterSize = 0.28f;
        // An object beside the stop rather than under it, so that switching the stop off leaves
        // the marker standing.
        GameObject& marker = Child(root, side + "StopMarker", place(layout.stop));
        for (const Part& part : layout.stop_marker) AddRenderer(marker, part);
        auto* fade = marker.AddComponent<NearFade>();
        fade->centre = layout.stop_marker_text.position;
        // Only these renderers are listed for fading; the parts added just above stay solid at any
        // distance.
        for (const Part& part : layout.stop_marker_face) fade->renderers.emplace_back(AddRenderer(marker, part));
        auto* marker_text =
            Child(marker, "Label", layout.stop_marker_text).AddComponent<platform::TextMesh>();
        marker_text->text = "STOP";
        marker_text->characterSize = 0.42f;
        fade->labels.emplace_back(marker_text);
        GameObject& camera = Child(root, side + "Camera", place(layout.camera));
        GameObject& exit = Child(root, side + "Exit", place(layout.exit));
        for (size_t i = 0; i < layout.spots.size(); ++i) {
            GameObject& spot = Child(root, side + "Spot " + std::to_string(i + 1), place(layout.spots[i]));
            auto* queue = spot.AddComponent<PassangerSpot>();
            queue->models = PassengerBodies::Models();
            queue->anim_controller = PassengerWalk::Controller();
            for (size_t k = 0; k < layout.queue.size(); ++k) {
                const std::string number = std::to_string(k + 1);
                auto* man = Child(spot, "Queue " + number, {layout.queue[k]}).AddComponent<Passenger>();
                // A sibling, not a child: the walker turns its own object about at random.
                man->target = Child(spot, "Target " + number, {layout.queue[k]}).transform();
                // The order of insertion is the boarding order, and each passenger gets the same
                // gap.
                queue->passangers.push_back({man, layout.queue_gap});
            }
            (direct ? target->direct_spots : target->revers_spots).emplace_back(queue);
        }
        (direct ? target->direct_stop : target->revers_stop) = &stop;
        (direct ? target->direct_cam_trans : target->revers_cam_trans) = camera.transform();
        (direct ? target->direct_exit_point : target->revers_exit_point) = &exit;
    }
    // These poses already cover both sides, so they are used as they stand, without the half turn.
    for (size_t i = 0; i < layout.spawn_points.size(); ++i)
        target->spawnPoints.emplace_back(
            Child(root, "SpawnPoint " + std::to_string(i + 1), layout.spawn_points[i]).transform());
    for (const Block& block : layout.blocks) {
        // Three blocks of one name end up as three box colliders on one object. Find also sees the
        // children made earlier, so a block must not share a name such as "DirectStop": its centre
        // is meant in the root's frame and would be read in that child's instead.
        platform::Transform* holder = root.transform()->Find(block.name);
        GameObject& object = holder ? *holder->gameObject() : Child(root, block.name);
        // The tag belongs to the object, so it holds for all the boxes of that name; a block
        // without a tag leaves an earlier one in place.
        if (!block.tag.empty()) object.tag = block.tag;
        auto* box = object.AddComponent<platform::BoxCollider>();
        box->center = block.center;
        box->size = block.size;
        box->isTrigger = block.trigger;
    }
    // The component sits on the root while its labels hang under the model; their text is left
    // unset here.
    auto* signs = root.AddComponent<StationNameSigns>();
    for (size_t i = 0; i < layout.name_labels.size(); ++i) {
        auto* label = Child(model, "NameLabel " + std::to_string(i + 1), layout.name_labels[i])
                          .AddComponent<platform::TextMesh>();
        label->color = layout.label_color;
        label->characterSize = layout.label_size;
        signs->labels.emplace_back(label);
    }
}
